#include "fontwarmup.h"

#if defined(__linux__)
#include <dlfcn.h>
#endif

namespace tarivo {

FontWarmUp::FontWarmUp()
{
#if defined(__linux__)
    // The toolkit links fontconfig already; only look it up, never load it.
    void *fontconfig = dlopen("libfontconfig.so.1", RTLD_LAZY | RTLD_NOLOAD);
    if (!fontconfig)
        return;
    using Init = int (*)();
    const auto init = reinterpret_cast<Init>(dlsym(fontconfig, "FcInit"));
    if (init)
        m_worker = std::thread([init, fontconfig] {
            init();
            dlclose(fontconfig);
        });
    else
        dlclose(fontconfig);
#endif
}

FontWarmUp::~FontWarmUp()
{
    if (m_worker.joinable())
        m_worker.join();
}

} // namespace tarivo
