/*
 * Builds a long page once, in the constructor, by stacking text fields from top to bottom. Each
 * field goes in at _nextY, which then grows by the field's height, so the order of the calls is
 * the order on the page. Sizes start in design pixels and are scaled on the way to a field. The
 * web and mail links are invisible buttons laid over the last two lines of the help text, and
 * their clicks come back to handleButtonClicked().
 */
#include "app/views/menus/AboutTessaroPanel.h"

#include "app/factories/IUITextureFactory.h"
#include "app/views/textfields/GameText.h"
#include "app/views/textfields/HtmlTextField.h"
#include "platform/display/Stage.h"
#include "platform/runtime/LinkOpener.h"
#include "platform/runtime/Text.h"

#include <array>
#include <cmath>

namespace tessaro {
namespace {

using Copy = TessaroCopyConstants;

constexpr platform::Point MARGIN{25, 25};

constexpr double HEADER_SIZE = 38;
constexpr double SECTION_SIZE = 28;
constexpr double SUBHEADER_SIZE = 22;
constexpr double BODY_SIZE = 16;
constexpr double ENLARGEMENT = 1.375;
// On a 3GS the products are cut to whole numbers: 16 becomes 22, 28 becomes 38 (from 38.5) and 22
// becomes 25 (from 25.3). The page header keeps its 38, and the heading heights do not grow
// either.
constexpr double SUBHEADER_ENLARGEMENT = 1.15;

constexpr double HEADER_HEIGHT = 60;
constexpr double FIRST_SECTION_HEIGHT = 50;
constexpr double HEADING_HEIGHT = 40;

/// As shares of the box's width.
constexpr double COLUMN_LEFT = 0.025;
constexpr double COLUMN_WIDTH = 0.95;
constexpr double MODE_HEADING_WIDTH = 0.24;
constexpr double MODE_TEXT_INDENT = 0.27;
constexpr double MODE_TEXT_WIDTH = 0.68;

/// As a share of the heading's width.
constexpr double MODE_ICON_CENTRE = 0.8;

/// In multiples of the body's type size.
constexpr double LINK_HEIGHT = 1.5;

struct Mode {
    std::string_view heading;
    platform::Colour colour;
    std::string_view icon;
};

// Entry by entry these belong to the paragraphs of ABOUT_TESSARO_PANEL_CONTENT_3, so both must
// keep the same order.
constexpr std::array MODES{
    Mode{Copy::ABOUT_TESSARO_PANEL_SUBHEADER_3, 0x6DC5E6, IUITextureFactory::FRIENDLY_GAME_ICON},
    Mode{Copy::ABOUT_TESSARO_PANEL_SUBHEADER_4, 0x5EC051, IUITextureFactory::RANKED_GAME_ICON},
    Mode{Copy::ABOUT_TESSARO_PANEL_SUBHEADER_5, 0xE03A2F, IUITextureFactory::ADRENALINE_GAME_ICON},
};

}  // namespace

AboutTessaroPanel::AboutTessaroPanel(double scaleFactor, int stageWidth, int stageHeight,
                                     const IUITextureFactory& uiFactory, bool is3GS)
    : ScrollingPanel(scaleFactor, stageWidth, stageHeight, uiFactory, is3GS, MARGIN) {
    const double sectionSize = enlarged(SECTION_SIZE, ENLARGEMENT);
    addHeading(Copy::ABOUT_TESSARO_PANEL_HEADER, HEADER_SIZE, HEADER_HEIGHT);
    addBody(Copy::ABOUT_TESSARO_PANEL_CONTENT_1);
    addHeading(Copy::ABOUT_TESSARO_PANEL_SUBHEADER_1, sectionSize, FIRST_SECTION_HEIGHT);
    addHeading(Copy::ABOUT_TESSARO_PANEL_SUBHEADER_2, enlarged(SUBHEADER_SIZE, SUBHEADER_ENLARGEMENT), HEADING_HEIGHT);
    addBody(Copy::ABOUT_TESSARO_PANEL_CONTENT_2);
    addModes();
    addHeading(Copy::ABOUT_TESSARO_PANEL_SUBHEADER_6, sectionSize, HEADING_HEIGHT);
    addBody(Copy::ABOUT_TESSARO_PANEL_CONTENT_4);
    addHeading(Copy::ABOUT_TESSARO_PANEL_SUBHEADER_7, sectionSize, HEADING_HEIGHT);
    addBody(Copy::ABOUT_TESSARO_PANEL_CONTENT_5);
    addHeading(Copy::ABOUT_TESSARO_PANEL_SUBHEADER_8, sectionSize, HEADING_HEIGHT);
    addBody(Copy::ABOUT_TESSARO_PANEL_CONTENT_6);
    addHeading(Copy::ABOUT_TESSARO_PANEL_SUBHEADER_9, sectionSize, HEADING_HEIGHT);
    addHelp();
}

void AboutTessaroPanel::handleButtonClicked(const ButtonEvent& event) {
    platform::LinkOpener& links = platform::Stage::current().links();
    // The buttons are told apart by address, so a click from any other button opens nothing.
    if (&event.buttonClicked == _websiteButton.get()) {
        links.open(Copy::TESSARO_WEBSITE_URL);
    } else if (&event.buttonClicked == _emailButton.get()) {
        links.open("mailto:" + Copy::SUPPORT_EMAIL + "?Subject=Tessaro");
    }
}

// The height must be final by now, as the next field's place follows from it.
void AboutTessaroPanel::append(const std::shared_ptr<platform::TextField>& field, double height) {
    field->setHeight(height);
    field->setPosition(COLUMN_LEFT * activeArea().width, _nextY);
    field->setTouchable(false);
    content().addChild(field);
    _nextY += height;
}

// The field's height is that of its text plus one type size as a gap: at scale 2 with size 16, a
// text 100 high takes 132. Width, text and font must be set before, since they decide the line
// breaks and so the height.
void AboutTessaroPanel::appendBody(const std::shared_ptr<platform::TextField>& field) {
    append(field, field->textBounds().height + bodySize() * scaleFactor());
}

void AboutTessaroPanel::addHeading(std::string_view text, double size, double height) {
    append(makeText(text, size), height * scaleFactor());
}

void AboutTessaroPanel::addBody(std::string_view text) {
    appendBody(makeText(text, bodySize()));
}

void AboutTessaroPanel::addModes() {
    const auto text = makeText(Copy::ABOUT_TESSARO_PANEL_CONTENT_3, bodySize());
    // Narrowed before appendBody() measures it; otherwise the height would be that of the wider
    // column.
    text->setWidth(MODE_TEXT_WIDTH * activeArea().width);
    text->setHAlign(platform::HAlign::Left);
    appendBody(text);
    // The left edge of the column is kept for the headings before the text moves aside. In a box
    // 1000 wide the headings run from 25 to 265 and the text from 295 to 975, where the full
    // column ends too.
    const double left = text->x();
    text->setX(left + MODE_TEXT_INDENT * activeArea().width);

    const auto paragraphs = platform::split(text->text(), "\n\n");
    // There must be a paragraph for each mode, or at() throws. Further paragraphs would get no
    // heading.
    for (std::size_t index = 0; index < MODES.size(); ++index) {
        const auto heading = makeText(MODES[index].heading, enlarged(SUBHEADER_SIZE, SUBHEADER_ENLARGEMENT));
        heading->setWidth(MODE_HEADING_WIDTH * activeArea().width);
        heading->setHeight(HEADING_HEIGHT * scaleFactor());
        heading->setColour(MODES[index].colour);
        heading->setHAlign(platform::HAlign::Right);
        heading->setAutoScale(true);
        // Where a paragraph begins depends on how the lines before it were broken.
        heading->setPosition(left, text->y() + text->boundsOfText(paragraphs.at(index)).y - text->textBounds().y);
        heading->setTouchable(false);
        content().addChild(heading);

        const auto icon = uiFactory().getImage(MODES[index].icon);
        // The icon hangs below the heading, centred at 0.8 of its width. With a heading 240 wide
        // and an icon 40 wide, it starts 172 from the left.
        icon->setPosition(left + MODE_ICON_CENTRE * heading->width() - icon->width() / 2, heading->bounds().bottom());
        icon->setTouchable(false);
        content().addChild(icon);
    }
}

void AboutTessaroPanel::addHelp() {
    const double size = bodySize() * scaleFactor();
    const auto help = std::make_shared<HtmlTextField>(COLUMN_WIDTH * activeArea().width, 0, "", Copy::TESSARO_GAME_FONT,
                                                      size, WHITE, true);
    help->setHtmlText(Copy::ABOUT_TESSARO_PANEL_CONTENT_7);
    appendBody(help);

    // The last two displayed lines must be the website and the mail address, in that order. They
    // are measured within the field and then moved by its position, so this has to follow
    // appendBody(), which sets that position.
    const auto lines = platform::split(help->displayedText(), "\n");
    const auto website = help->boundsOfText(lines.at(lines.size() - 2)).translated(help->position());
    const auto email = help->boundsOfText(lines.back()).translated(help->position());

    // The lines touch, so the room that a finger needs is added above the first and below the second.
    const double extra = (LINK_HEIGHT - 1) * size;
    _websiteButton = addLink({website.x, website.y - extra, website.width, website.height + extra});
    _emailButton = addLink({email.x, email.y, email.width, email.height + extra});
    content().setTouchable(true);
}

std::shared_ptr<Button> AboutTessaroPanel::addLink(const platform::Rectangle& area) {
    // Button takes its size in design pixels while the area is in screen pixels, hence the
    // division: an area 300 wide at scale 2 asks for 150.
    auto link = content().addNew<Button>(uiFactory(), scaleFactor(), "", area.width / scaleFactor(),
                                         area.height / scaleFactor());
    // A button's origin is its middle, so it is placed by the centre of the area.
    link->setPosition(area.centre());
    // Fully transparent, so that the line of text beneath is what the player sees.
    link->setAlpha(0);
    link->onClick(this, &AboutTessaroPanel::handleButtonClicked);
    return link;
}

// The size comes in design pixels and is scaled here. The height of 0 is provisional: append() or
// the caller sets the real one.
std::shared_ptr<platform::TextField> AboutTessaroPanel::makeText(std::string_view text, double size) const {
    return makeGameText(COLUMN_WIDTH * activeArea().width, 0, text, size * scaleFactor(), WHITE, FontWeight::Bold);
}

double AboutTessaroPanel::enlarged(double size, double factor) const {
    return is3GS() ? std::trunc(size * factor) : size;
}

double AboutTessaroPanel::bodySize() const {
    return enlarged(BODY_SIZE, ENLARGEMENT);
}

}  // namespace tessaro
