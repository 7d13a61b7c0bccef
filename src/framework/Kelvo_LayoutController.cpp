#include "framework/Kelvo_LayoutController.h"

#include "base/Strings.h"
#include "engine/Guarded.h"
#include "framework/Kelvo_Asset.h"
#include "framework/Kelvo_LayoutBase.h"
#include "framework/Kelvo_PopupBase.h"
#include "framework/Kelvo_SystemLayout.h"

namespace {

constexpr float popupDepth = -1000;

// A name that was never added is looked for in its screen's folder: "Layout_Game" names "Layout/Game".
std::unique_ptr<Node> MakeByNamingRule(const std::string& name, const std::string& folderSource) {
    Log::Warning(name + "は Kelvo_Asset に Add されていません。命名規則によるロードをします。");
    const auto pieces = Split(folderSource, '_');
    if (pieces.size() < 2) return nullptr;
    const ObjectTemplate tree = Template::Load("Layout/" + std::string(pieces[1]) + "/" + name);
    return tree ? tree->Clone() : nullptr;
}

// Needs no template, since it is shown when not even the title's can be used.
void ShowLastResort(Node& root) {
    root.DestroyChildren();
    root.AddChild("Failure").SetCaption(
        {.english = "The game's files are damaged. Please install it again.",
         .japanese = "ゲームのファイルが壊れています。インストールし直してください。"});
}

}  // namespace

void Kelvo_LayoutController::Initialize() {
    TF = GetNode();
    activeLayoutName.clear();
    GetNode().DestroyChildren();
}

// Reading a screen's template for the first time takes a slow phone a while. Done before the fade rather than
// behind it, that time counts towards the fade too.
void Kelvo_LayoutController::ChangeLayout(const std::string& layoutName) {
    Kelvo_Asset::ReadAhead(layoutName);
    Kelvo_SystemLayout::BlackOut([layoutName] {
        const bool isShown = TryShowLayout(layoutName) ||
                             (layoutName != fallbackLayoutName && TryShowLayout(fallbackLayoutName));
        if (!isShown) ShowLastResort(*TF);
        Kelvo_SystemLayout::BlackIn();
    });
}

bool Kelvo_LayoutController::TryShowLayout(const std::string& layoutName) {
    return Guarded([&] {
        TF->DestroyChildren();
        Place(layoutName, layoutName, 0).Get<Kelvo_LayoutBase>().OnActiveLayout();
        activeLayoutName = layoutName;
    });
}

void Kelvo_LayoutController::OpenPopup(const std::string& popupName) {
    Handle<Node> popup;
    const bool isOpen = Guarded([&] {
        popup = Place(popupName, activeLayoutName, popupDepth);
        popup->Get<Kelvo_PopupBase>().OnActivePopup();
    });
    if (!isOpen && popup) popup->Destroy();
}

Node& Kelvo_LayoutController::Place(const std::string& name, const std::string& folderSource, float depth) {
    std::unique_ptr<Node> object =
        Kelvo_Asset::IsAdded(name) ? Kelvo_Asset::Instantiate(name) : MakeByNamingRule(name, folderSource);
    if (!object) throw std::runtime_error("Kelvo_LayoutController:「" + name + "」を作成できません");
    object->SetScale({1, 1, 1});
    object->SetPosition({0, 0, depth});
    return TF->Adopt(std::move(object));
}
