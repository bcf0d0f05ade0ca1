#pragma once

#include <QString>

namespace tarivo {

// A text compiled in under ":/texts/<name>", decoded from UTF-8 exactly as
// stored: line ends are not translated. Empty if there is no such text.
QString storedText(const QString &name);

} // namespace tarivo
