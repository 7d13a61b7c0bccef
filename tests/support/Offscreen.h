// Draws the application with the real renderer, but without a window.
#pragma once

#include <string>

#include "app/Application.h"
#include "platform/Image.h"

Image RenderOffscreen(Application& application, int width, int height);
// Draws again in the context of the last RenderOffscreen, as a window does from frame to frame.
Image RedrawOffscreen(Application& application, int width, int height);

void SavePng(const Image& image, const std::string& path);
