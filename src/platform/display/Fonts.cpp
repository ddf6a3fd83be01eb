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

}  // namespace

void loadEmbeddedFonts() {
    embeddedFamilies();
}

QFont fontOf(const TextField& field, double size) {
    const QString name = toQt(field.fontName());
    QFont font(QStringList{embeddedFamilies().contains(name) ? name : "Quicksand", "DejaVu Sans"});
    font.setPixelSize(std::max(qRound(size), 1));
    font.setWeight(field.bold() ? QFont::Bold : QFont::Medium);
    font.setHintingPreference(QFont::PreferVerticalHinting);

    // Coloured fringes would show, since text is drawn on a transparent texture.
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

}  // namespace platform
