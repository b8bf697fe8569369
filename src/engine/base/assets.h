// Resolves resource paths such as "Levels/7" or "Sounds/SoundConfigs" to
// files under the asset folder. Folder names are matched in lower case
// ("Levels/7" -> <root>/levels/7<ext>); the file name keeps its case.
#pragma once
#include <string>

namespace fw {

// The asset folder: $FRUITWEAVE_ASSETS when set, else the folder the build
// was configured with.
std::string AssetRoot();
void SetAssetRoot(const std::string& root);  // tests point this at fixtures
std::string AssetPath(const std::string& resourcePath, const std::string& ext);
bool ReadTextFile(const std::string& file, std::string& out);

}  // namespace fw
