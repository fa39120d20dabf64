#pragma once

#include "backend/coins/spending.hpp"
#include "foundation/base/singleton.hpp"

namespace morvex {

class Text;

/// How many photos the folder is meant to hold, and the extension that is sold for coins. The capacity only keeps the
/// player from drawing: the folder shows every copy, also beyond it. Its pop-ups open over the album and the gacha.
class CollectionSelectController_Folder
    : public BaseSingletonEventControllerComponent<CollectionSelectController_Folder> {
public:
    static constexpr int FolderUpNum = 12;
    static constexpr int FolderMaxNumMax = 300;

    struct Setup {
        Ref<Object> ExtensionPanel;
        Ref<Text> priceText;
        /// Says that the folder can grow no more.
        Ref<Object> ExtensionPanel_FolderMaxPop;
        Ref<Object> CollectionPop;
        Ref<Text> CollectionPopText;
        Ref<Object> PopOkButton;
    };
    explicit CollectionSelectController_Folder(Setup parts) : parts_(std::move(parts)) {}

    static int FolderPhotoNum();
    static int FolderMaxPhotoNum();
    static bool isFull() { return FolderPhotoNum() >= FolderMaxPhotoNum(); }
    /// For the developer's button. The extensions held on the service come back at the next look at the inventory.
    static void FolderMaxPhotoNum_Reset();
    /// The capacity is worked out from the extensions that the service holds, so that one bought in a run that stopped
    /// before it could store the capacity is not lost. A larger capacity is kept.
    static void keepCapacityOf(const Inventory& inventory);

    /// Makes the offer.
    void OnExtensionFolder();
    /// Accepts it.
    void OnFolderMcoin();

private:
    static int capacityFor(int extensions);
    static void raiseCapacity(int capacity);
    static void grantExtension(const Receipt& receipt);
    bool refuseAtMaximum();
    void say(std::string_view key, bool canClose);
    void NowBuy() { say("Collection/Extention/Pop/Extention", true); }
    void CanNotBuy(Refusal why) { say(refusalTextKey(why, "Collection/Extention/Pop/Not_Coin"), true); }

    Setup parts_;
};

/// Keeps the text on its object at the folder's count and capacity.
class FolderNumText : public Component {
    void update() override;
};

} // namespace morvex
