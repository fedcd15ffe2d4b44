// Drawings, rigs and sounds, and the tables that give sounds, scenes, forms and entities their numbers.
#include "assets/check/Check.h"
#include "assets/check/Review.h"
#include "framework/GameConstant.h"

#include <set>

namespace Assets {

using namespace Lumbrook;

namespace {

using Engine::Markup;

// Both edges may meet: on a drawing 100 wide, slices of 60 and 40 pass, while 60 and 41 overlap. A
// drawing without slices skips that rule, but its loose ends are still reported, one problem for
// each.
void CheckDrawing(Review& review, const Drawing& drawing)
{
    for (const auto& [id, where] : drawing.looseEnds)
        review.problems.Add(where, "#{} is defined neither in this file nor in shared.svg", id);
    if (const auto& slice = drawing.slice)
        review.Expect(slice->left + slice->right <= drawing.size.x && slice->top + slice->bottom <= drawing.size.y,
                      drawing.where, "the slices of {} overlap", drawing.name);
}

void CheckArt(Review& review)
{
    for (const Atlas* atlas : review.art.Atlases())
        for (const Sheet& sheet : atlas->sheets)
            for (const Drawing& drawing : sheet)
                CheckDrawing(review, drawing);
    for (const Drawing& texture : review.art.textures)
        CheckDrawing(review, texture);

    using namespace GameConstant;
    // These sprite names come from constants in code, so there is no table row to blame and the
    // problem points at the art folder instead.
    const std::string where = review.folder / "art/ui";
    for (const char* sprite :
         {GoldUISprite, DiamondUISprite, EnergyUISprite, ExpUISprite, AdsUISprite, SignInBGSprite_ReadySign,
          SignInBGSprite_Signed, SignInBGSprite_ReadySignBig, SignInBGSprite_SignedBig, ChainSprite_Normal,
          ChainSprite_CurItem, ChainSprite_NoFound, ItemBGSprite_Normal, ItemBGSprite_Top, NoItemImgShow})
        review.ExpectSprite(review.art.ui, sprite, where);
    for (const auto& portraits : {RolesHead, RoleTaskHead})
        for (const auto& [role, sprite] : portraits)
            review.ExpectSprite(review.art.ui, sprite, where);
}

// Appends the element itself before its children. The list holds pointers into the tree, so the
// tree must outlive it, and the caller must pass an empty list to get this tree alone.
void Flatten(const Markup& element, std::vector<const Markup*>& all)
{
    all.push_back(&element);
    for (const Markup& child : element.children)
        Flatten(child, all);
}

void CheckRig(Review& review, const Markup& rig)
{
    std::vector<const Markup*> elements;
    Flatten(rig, elements);

    // All bone names are gathered before any reference is checked, because an element may name a
    // bone that is declared further down the file. Merging the two loops would report such
    // references as missing.
    std::set<std::string> bones;
    for (const Markup* bone : elements)
        if (bone->tag == "bone" && bone->Has("name"))
            review.Expect(bones.insert(bone->Text("name")).second, bone->where, "another bone has this name");

    for (const Markup* element : elements) {
        if (const auto* bone = element->Find("bone"))
            review.Expect(bones.contains(*bone), element->where, "there is no bone '{}'", *bone);
        // Sprites are named in two places: as words of the sprite attribute, and in the text of a
        // sprite element, where a key such as 5:hand contributes hand, the part behind its last
        // colon.
        std::vector sprites = element->Words("sprite");
        if (element->tag == "sprite")
            for (const auto key : Engine::SplitWords(element->text))
                sprites.emplace_back(Engine::Split(key, ':').back());
        // The word none stands for showing no sprite, so it needs no drawing. Any atlas may hold
        // the others.
        for (const std::string& sprite : sprites)
            review.Expect(sprite == "none"
                              || std::ranges::any_of(review.art.Atlases(),
                                                     [&](const Atlas* atlas) { return atlas->Find(sprite); }),
                          element->where, "there is no sprite '{}'", sprite);
    }
}

// Checks two links: each id from first to last needs a row, and each row needs an effect in the
// recipe file whose name equals its AssetName. An effect that no row uses is not reported.
template <class Row>
void CheckSounds(Review& review, const Path& recipes, SoundID first, SoundID last)
{
    review.ExpectRows<Row>(static_cast<int>(first), static_cast<int>(last));
    const Markup effects = ReadMarkup(review.folder / recipes);
    for (const auto& sound : review.Rows<Row>())
        review.Expect(std::ranges::any_of(effects.children,
                                          [&](const Markup& effect) { return effect.Text("name") == sound.AssetName; }),
                      sound.where, "there is no effect '{}' in {}", sound.AssetName, recipes.string());
}

void CheckNumberedAssets(Review& review)
{
    // Only the presence of the score file is checked here, not whether its notes can be read.
    for (const auto& music : review.Rows<DRMusic>())
        review.Expect(exists(review.folder / "audio/music" / (music.AssetName + ".abc")), music.where,
                      "there is no score '{}'", music.AssetName);

    review.ExpectRows<DRScene>(1, 2);
    for (const auto& scene : review.Rows<DRScene>())
        review.ExpectRow<DRMusic>(scene.BgMusicId, scene.where);

    // Ids without a row that refers to them, so a missing one is blamed on the top of the entity
    // table.
    for (const int entity : {1, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13, 15, 18, 20, 22, 23, 24, 25, 27, 28, 29, 30, 31, 100})
        review.ExpectRow<DREntity>(entity);

    for (const UIFormId id : {UIFormId::ItemEffectForm, UIFormId::GoldEffectForm, UIFormId::ItemAddForm})
        if (const auto* form = review.ExpectRow<DRUIForm>(static_cast<int>(id)))
            review.Expect(form->AllowMultiInstance, form->where,
                          "several rewards fly at once, so this form should allow copies");
}

} // namespace

void CheckMedia(Review& review)
{
    CheckArt(review);
    // Each rig gets its own Attempt, so that one unreadable file becomes a problem and the
    // remaining rigs are still checked.
    for (const Path& file : FindFiles(review.folder / "rigs", ".xml"))
        review.problems.Attempt([&] { CheckRig(review, ReadMarkup(file)); });
    CheckNumberedAssets(review);
    // Both calls walk the enum by number, so every value between the two named ends must have a
    // row. An enumerator added inside a range needs a row too, and one added past the end needs a
    // new end here.
    CheckSounds<DRSound>(review, "audio/board.xml", SoundID::Merge_0, SoundID::ClickItem);
    CheckSounds<DRUISound>(review, "audio/interface.xml", SoundID::UI_Click, SoundID::UI_Xp);
}

} // namespace Assets
