#pragma once

namespace tarivo {

// Makes the pictures rendered at twice the size reachable under
// :/pictures/<name>@2x.png. They lie in a resource file of their own,
// installed beside the program's data, and are registered only on the first
// call, when a screen of a device pixel ratio above 1 needs them, so that on
// an ordinary screen the program never opens it. Without the file the
// pictures stay at their own size. Safe to call again.
void registerDoubleSizePictures();

} // namespace tarivo
