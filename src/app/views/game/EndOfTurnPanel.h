#pragma once

#include "app/views/BasePanel.h"
#include "tessaro/vo/HandVO.h"

namespace tessaro {

class ICardTextureFactory;

/// Sums up a move: who did what, a row for each hand formed, and a closing line. One panel serves a whole game: set the
/// texts and the hands, then add it. After Okay it fades out and stays on its parent, hidden.
class EndOfTurnPanel final : public BasePanel {
public:
    /// Sent before the fade-out begins.
    static constexpr platform::EventType<platform::Event> OKAY{"OKAY"};

    /// Both factories outlive the panel.
    EndOfTurnPanel(double scaleFactor, int stageWidth, int stageHeight, const IUITextureFactory& uiFactory,
                   const ICardTextureFactory& cardFactory, bool is3GS);

    [[nodiscard]] const std::string& topText() const { return _topText->text(); }
    void setTopText(std::string_view text);
    [[nodiscard]] const std::string& bottomText() const { return _bottomText->text(); }
    void setBottomText(std::string_view text);

    /// Their rows are built at the next showing.
    [[nodiscard]] const std::vector<HandVO>& handsData() const { return _handsData; }
    void setHandsData(std::vector<HandVO> hands) { _handsData = std::move(hands); }

    /// Fits the box to what it holds, in the middle of the stage.
    void readjust();

private:
    void addedToStage() override;
    void onDismissEnded(bool remove) override;

    [[nodiscard]] std::shared_ptr<platform::Sprite> buildRow(const HandVO& hand) const;

    const ICardTextureFactory& _cardFactory;
    std::vector<HandVO> _handsData;
    std::shared_ptr<platform::TextField> _topText;
    std::shared_ptr<platform::TextField> _bottomText;
    std::shared_ptr<platform::Sprite> _rows;
};

}  // namespace tessaro
