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
    // It holds up the bill only: the main window stays in use meanwhile, and
    // closing it ends the program, which ends this dialog's wait too.
    dialog.setWindowModality(Qt::WindowModal);
}

bool DialogPrintSetup::choose(QPrinter &printer, QWidget *parent)
{
    QPrintDialog dialog(&printer, parent);
    setUpPrintDialog(dialog);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace tarivo
