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

// Places the texts of the dates box's figures once the bill has been filled:
// a figure keeps the right edge of its cell, and one wider than the cell
// (today's date in place of a zero year) starts at the cell's left edge and
// runs on to the right, where the box is blank up to the frame.
void placeDateFigures(QWidget &window);

} // namespace tarivo
