#include "fontwarmup.h"

#if defined(__linux__)
#include <dlfcn.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace tarivo {

#if defined(__linux__)
namespace {
constexpr int WorkerNiceness = 10;
} // namespace
#endif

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
            // Behind the main thread and the display server it talks to: on
            // a machine with few cores the toolkit's start waits on both, and
            // the configuration is read long before the first text needs it.
            // (On Linux a thread's nice value is its own.)
            setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), WorkerNiceness);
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
