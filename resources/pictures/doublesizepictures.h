#pragma once

namespace tarivo {

// Makes the pictures rendered at twice the size reachable under
// :/pictures/<name>@2x.png. They are compiled into the program apart from the
// other pictures and registered only on the first call, when a screen of a
// device pixel ratio above 1 needs them, so that on an ordinary screen the
// program never touches their pages. Safe to call again.
void registerDoubleSizePictures();

} // namespace tarivo
