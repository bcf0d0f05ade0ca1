#include "soundthemebell.h"

#include <canberra.h>

#include <QLibrary>

using namespace Qt::StringLiterals;

namespace tarivo {

namespace {

// One context for the program's life: making one connects to the sound
// server, which a beep at every calculation should not pay for again.
struct Canberra {
    decltype(&ca_context_play) play = nullptr;
    ca_context *context = nullptr;
};

Canberra load()
{
    QLibrary library(u"canberra"_s, 0);
    const auto create = reinterpret_cast<decltype(&ca_context_create)>(library.resolve("ca_context_create"));
    const auto changeProps =
        reinterpret_cast<decltype(&ca_context_change_props)>(library.resolve("ca_context_change_props"));
    const auto play = reinterpret_cast<decltype(&ca_context_play)>(library.resolve("ca_context_play"));
    Canberra canberra;
    if (!create || !changeProps || !play || create(&canberra.context) != CA_SUCCESS)
        return canberra;
    // The desktop's sound settings may name the program.
    changeProps(canberra.context, CA_PROP_APPLICATION_NAME, "Tarivo", CA_PROP_APPLICATION_ID, "org.example.tarivo",
                nullptr);
    canberra.play = play;
    return canberra;
}

} // namespace

bool toolkitBeepIsSilent(QStringView platformName) { return platformName.startsWith(u"wayland"); }

bool ringSoundThemeBell()
{
    static const Canberra canberra = load();
    if (!canberra.play)
        return false;
    return canberra.play(canberra.context, 0, CA_PROP_EVENT_ID, "bell", CA_PROP_EVENT_DESCRIPTION, "Obračun je gotov",
                         nullptr)
        == CA_SUCCESS;
}

} // namespace tarivo
