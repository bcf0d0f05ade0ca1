#include "printsetup.h"

#include <QPrintDialog>
#include <QPrinter>

namespace tarivo {

PrintSetup::~PrintSetup() = default;

void setUpPrintDialog(QPrintDialog &dialog)
{
    // The bill is a single page, so a page range or a selection means nothing.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintCollateCopies
                      | QAbstractPrintDialog::PrintShowPageSize);
}

bool DialogPrintSetup::choose(QPrinter &printer, QWidget *parent)
{
    QPrintDialog dialog(&printer, parent);
    setUpPrintDialog(dialog);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace tarivo
