#include "platform/display/Fonts.h"

#include "platform/display/QtFonts.h"
#include "platform/display/TextField.h"
#include "platform/runtime/QtText.h"

#include <QDir>
#include <QFontDatabase>

#include <algorithm>

namespace platform {

namespace {

const QStringList& embeddedFamilies() {
    static const QStringList families = [] {
        QStringList loaded;
        for (const QFileInfo& file : QDir(":/fonts").entryInfoList(QDir::Files)) {
            loaded += QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(file.filePath()));
        }
        return loaded;
    }();
    return families;
}

QString familyOf(const TextField& field) {
    QString name = toQt(field.fontName());
    if (embeddedFamilies().contains(name) && !name.startsWith("Quicksand")) {
        return name;
    }
    // The medium weight is a family of its own. Asked of the main one, it would be the system's thin regular.
    return field.bold() ? "Quicksand" : "Quicksand Medium";
}

}  // namespace

void loadEmbeddedFonts() {
    embeddedFamilies();
}

QFont fontOf(const TextField& field, double size) {
    // Names and chat may hold anything. What the game's fonts lack comes from these in turn: other alphabets and signs,
    // Chinese and Japanese, and emoji in colour. The large emoji font comes last, so that other text never loads it.
    QFont font(QStringList{familyOf(field), "DejaVu Sans", "Droid Sans Fallback", "Noto Color Emoji"});
    font.setPixelSize(std::max(qRound(size), 1));
    font.setWeight(field.bold() ? QFont::Bold : QFont::Medium);
    font.setHintingPreference(QFont::PreferVerticalHinting);

    // Coloured fringes would show, since text is drawn on a transparent texture.
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

}  // namespace platform
