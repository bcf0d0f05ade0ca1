#include "doublesizepictures.h"

#include <QResource>

// The binary resource file, as rcc wrote it, in the program's read-only data.
// A resource compiled to C++ would register itself while the program starts,
// and reading its index would page in the data around it. The file starts and
// ends on a 64 KiB boundary: the kernel maps the pages of a file around each
// one read (up to 64 KiB), and the data beside it is read at every start.
asm(".pushsection .rodata\n"
    ".balign 65536\n"
    "tarivo_double_size_pictures:\n"
    ".incbin \"" TARIVO_DOUBLE_SIZE_PICTURES_RCC "\"\n"
    ".balign 65536\n"
    ".popsection\n");
extern "C" const unsigned char tarivo_double_size_pictures[];

namespace tarivo {

void registerDoubleSizePictures()
{
    static const bool registered = QResource::registerResource(tarivo_double_size_pictures);
    Q_UNUSED(registered);
}

} // namespace tarivo
