// The components that a template may name.
#pragma once

void RegisterComponents();
