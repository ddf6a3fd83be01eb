#include "platform/runtime/SystemSoundPlayer.h"

#include "platform/runtime/QtText.h"
#include "platform/runtime/Trace.h"

#include <QFile>
#include <QSoundEffect>

namespace platform {

struct SystemSoundPlayer::Effect : QSoundEffect {};

SystemSoundPlayer::SystemSoundPlayer() = default;

SystemSoundPlayer::~SystemSoundPlayer() = default;

void SystemSoundPlayer::start(std::string_view name) {
    const QString file = ":/sounds/" + toQt(name) + ".wav";
    if (!QFile::exists(file)) {
        traceError("There is no sound named " + std::string(name));
        return;
    }
    auto& effect = _effects[std::string(name)];
    if (effect == nullptr) {
        effect = std::make_unique<Effect>();
        effect->setSource(QUrl("qrc" + file));
    }
    effect->setVolume(static_cast<float>(masterVolume()));
    effect->play();
}

}  // namespace platform
