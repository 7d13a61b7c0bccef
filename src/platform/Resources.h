// The built-in resource folder: templates, pictures, clips and the font.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Resources {

// Called by the backend before start-up.
void SetFolder(std::string folder);

// The bytes of a file, as "CardImage/As.png"; nothing when there is no such file.
std::optional<std::string> Read(const std::string& path);

// The names of the files in a folder, sorted; none when there is no such folder.
std::vector<std::string> List(const std::string& path);

}  // namespace Resources
