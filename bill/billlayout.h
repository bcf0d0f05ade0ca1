#pragma once

#include <QString>

class QWidget;

namespace tarivo {

// The maker's web address, shown in the bill's title bar and at its foot.
QString makerWebAddress();

// Puts the printed bill on `window`: the title, the frame of four boxes with
// their rules, every fixed text and every value cell (empty, named as on the
// bill). Coordinates are twips from the top-left corner of the client area.
void addBillLayout(QWidget &window);

} // namespace tarivo
