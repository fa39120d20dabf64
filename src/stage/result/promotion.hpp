#pragma once

#include "engine/draw/picture.hpp"
#include "foundation/base/singleton.hpp"

namespace morvex {

class Image;
class Text;

/// The ceremony after an area's last stage, step by step: the heroine as she was, the light, her new outfit, her new
/// title, the seal, and at last the way home. It sits on the promotion panel and begins when that is shown.
class RankUpController : public SingletonComponentFast<RankUpController> {
public:
    /// Each object is hidden at first, and springs up when it is shown.
    struct Setup {
        /// By rank, from 0: as she hears the news, and in her new post.
        std::vector<Picture> morvexSprites_bg;
        std::vector<Picture> morvexSprites;
        Ref<Image> morvexImage_bg;
        Ref<Image> morvexImage;
        Ref<Object> rankUp_Morvex_Bg;
        Ref<Object> rankUp_Bg;
        Ref<Object> rankUp_Morvex;
        Ref<Object> rankUp_Base;
        Ref<Object> rankUp_Line;
        Ref<Object> home_ButtonPanel;
        Ref<Text> RankUpText;
    };
    explicit RankUpController(Setup parts) : parts_(std::move(parts)) {}

private:
    void start() override;
    void CharacterClassChange();
    Routine ceremony();

    Setup parts_;
};

namespace TweetButoonControler {
/// Opens the page on which the player can post the play's score. Its host is the setting "shareSite".
void OnClickTweet();
} // namespace TweetButoonControler

} // namespace morvex
