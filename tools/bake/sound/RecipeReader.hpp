#pragma once

#include <string>
#include <vector>

#include "bake/sound/Recipe.hpp"

namespace bake::sound {

/// Reads the text of a ".sound" file (see sound/README.md), giving a recipe for each variant of
/// each sound. What it throws names the line.
std::vector<Recipe> readRecipes(const std::string& text);

}  // namespace bake::sound
