#include "printsetup.h"

#include <QDir>
#include <QGuiApplication>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QScopeGuard>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace tarivo {

PrintSetup::~PrintSetup() = default;

void suggestOutputFile(QPrinter &printer)
{
    if (QGuiApplication::platformName() == u"xcb"_s || !printer.outputFileName().isEmpty()
        || printer.docName().isEmpty())
        return;
    // The folder the toolkit offers: the current one when it lies in the
    // home folder, the home folder otherwise.
    const QString home = QDir::homePath();
    const QString current = QDir::currentPath();
    const bool inHome = current == home || current.startsWith(home + u'/');
    const QString file = QDir(inHome ? current : home).filePath(printer.docName() + u".pdf"_s);
    // A file name turns the printer into a PDF writer; turned back, it keeps
    // the name, and the dialog preselects the printer it would have.
    const QPrinter::OutputFormat format = printer.outputFormat();
    printer.setOutputFileName(file);
    printer.setOutputFormat(format);
}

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
    // A dialog modal to the bill holds up the windows the bill belongs to
    // as well. The toolkit is told of that tie only while no dialog waits;
    // the desktop, told when the bill appeared, keeps it all along.
    QWindow *bill = parent ? parent->window()->windowHandle() : nullptr;
    const QPointer<QWindow> owner = bill ? bill->transientParent() : nullptr;
    if (owner)
        bill->setTransientParent(nullptr);
    const auto tieAgain = qScopeGuard([&] {
        if (owner)
            bill->setTransientParent(owner);
    });

    suggestOutputFile(printer);
    QPrintDialog dialog(&printer, parent);
    setUpPrintDialog(dialog);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace tarivo
