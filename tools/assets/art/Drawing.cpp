/*
 * Cuts SVG markup into drawings whose documents need nothing from outside. The elements of a
 * drawing are written first, and each reference met on the way puts its target on a list, from
 * which the definitions are then written. Ids are looked up in the file itself and then in the
 * shared one, and get a prefix that tells the two apart. An id found in neither is recorded on the
 * drawing rather than thrown.
 */
#include "assets/art/Drawing.h"

#include "assets/Xml.h"

#include <set>
#include <unordered_map>

namespace Assets {
namespace {

using Engine::Markup;

// Set on the group around the drawing, so elements inherit it unless they set their own.
constexpr auto HouseOutline = R"(stroke="#5a3420" stroke-width="3.5" stroke-linejoin="round" stroke-linecap="round")";
constexpr int MaxPixels = 8192;

/// The ids of one file. They get a prefix when written, so that a sheet may reuse the name of a shared one.
struct Scope {
    std::string_view prefix;
    const Scope* outer;
    std::unordered_map<std::string_view, const Markup*> elements;

    // Keeps pointers into the markup and to the outer scope, so both must outlive it.
    Scope(const Markup& root, std::string_view prefix, const Scope* outer = nullptr) : prefix(prefix), outer(outer)
    {
        Gather(root);
    }

    void Gather(const Markup& parent)
    {
        for (const Markup& child : parent.children) {
            // A symbol can't be referred to, but the elements inside it can, even from another
            // symbol. Where an id occurs twice in a file, emplace keeps the first.
            if (const auto* id = child.Find("id"); id && child.tag != "symbol")
                elements.emplace(*id, &child);
            Gather(child);
        }
    }
};

/// Writes a drawing's elements, then whatever they refer to.
class DocumentWriter {
public:
    explicit DocumentWriter(Drawing& drawing) : drawing(drawing) { }

    // The width and height are in pixels while the default viewBox is in interface units, and that
    // does the scaling: a 10 by 20 drawing at density 2 is 20 by 40 pixels with a viewBox of 0 0
    // 10 20.
    void Write(const Markup& root, const Scope& scope)
    {
        const std::string wholeSize = fmt::format("0 0 {} {}", drawing.size.x, drawing.size.y);
        out = fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="{}" preserveAspectRatio="{}"><g {}>)",
            drawing.Pixels().x, drawing.Pixels().y, EscapeXml(root.Text("viewBox", wholeSize)),
            EscapeXml(root.Text("preserveAspectRatio", "xMidYMid")), HouseOutline);
        for (const Markup& child : root.children)
            WriteElement(child, scope);
        out += "</g><defs>";
        // Writing a definition may add further ones, so this runs until the list is empty. The
        // entry is copied and popped first because WriteElement can grow the list. Elements
        // already written are passed over, which also ends circular references.
        while (!wanted.empty()) {
            const auto [element, home] = wanted.back();
            wanted.pop_back();
            if (!written.contains(element))
                WriteElement(*element, *home);
        }
        drawing.document = out + "</defs></svg>";
    }

private:
    void WriteElement(const Markup& element, const Scope& scope)
    {
        out += '<' + element.tag;
        for (const auto& attribute : element.attributes) {
            // The document declares no xlink namespace, so the older spelling would not be valid
            // in it.
            const std::string_view name = attribute.name == "xlink:href" ? "href" : attribute.name.c_str();
            std::string value = attribute.value;
            if (name == "id") {
                value.insert(0, scope.prefix);
                // Also marks elements written as part of the drawing itself, so that a reference
                // to one doesn't add it again under the definitions.
                written.insert(&element);
            } else if (name == "href" && value.starts_with('#'))
                value.insert(1, Refer(value.substr(1), element, scope));
            else
                ReferInUrls(value, element, scope);
            out.append(" ").append(name).append("=\"").append(EscapeXml(value)).append("\"");
        }
        out += '>' + EscapeXml(element.text);
        for (const Markup& child : element.children)
            WriteElement(child, scope);
        out += "</" + element.tag + '>';
    }

    void ReferInUrls(std::string& value, const Markup& user, const Scope& scope)
    {
        constexpr std::string_view Opening = "url(#";
        // One value may hold several references, so the search goes on from just inside the last
        // one.
        for (size_t at = value.find(Opening); at != std::string::npos; at = value.find(Opening, at)) {
            at += Opening.size();
            value.insert(at, Refer(value.substr(at, value.find(')', at) - at), user, scope));
        }
    }

    /// Notes that the element with that id is needed, and returns its prefix.
    std::string_view Refer(const std::string& id, const Markup& user, const Scope& scope)
    {
        // Starts at the scope of the element that refers, so a sheet's own definition hides a
        // shared one of the same name, while a shared element sees only shared definitions.
        for (const Scope* home = &scope; home; home = home->outer)
            if (const auto found = home->elements.find(id); found != home->elements.end()) {
                // The scope goes along with the element, because its own references must be
                // resolved where it was defined.
                wanted.emplace_back(found->second, home);
                return home->prefix;
            }
        drawing.looseEnds.push_back({id, user.where});
        return {};
    }

    Drawing& drawing;
    std::string out;
    std::vector<std::pair<const Markup*, const Scope*>> wanted;
    std::set<const Markup*> written;
};

Drawing Cut(const Markup& root, const Scope& scope, std::string name)
{
    Drawing drawing{.name = std::move(name),
                    .where = root.where,
                    .size = {root.Number("width"), root.Number("height")},
                    .pivot = root.Pair("data-pivot", Engine::Vec2{0.5f}),
                    .density = root.Choice<int>("data-density", {{"2", Drawing::FullDensity}, {"1", 1}})};
    if (root.Has("data-slice"))
        drawing.slice = root.Sides("data-slice");
    // Sizes round up: 10.25 units at density 2 come to 21 pixels. The limit is checked on pixels,
    // before any document is written.
    const glm::ivec2 pixels = drawing.Pixels();
    if (std::min(pixels.x, pixels.y) < 1 || std::max(pixels.x, pixels.y) > MaxPixels)
        throw root.Fault(fmt::format("each side should come to between 1 and {} pixels", MaxPixels));
    DocumentWriter(drawing).Write(root, scope);
    return drawing;
}

} // namespace

std::vector<Drawing> CutSheet(const Markup& sheet, const Markup& shared, Problems& problems)
{
    const Scope sharedScope(shared, "shared-");
    // Holds a pointer to the shared scope, which therefore has to be declared first.
    const Scope scope(sheet, "own-", &sharedScope);
    std::vector<Drawing> drawings;
    // Each symbol is attempted separately, and a drawing joins the list only once it has been cut
    // completely.
    for (const Markup& symbol : sheet.children)
        if (symbol.tag == "symbol")
            problems.Attempt([&] { drawings.push_back(Cut(symbol, scope, symbol.Text("id"))); });
    if (drawings.empty())
        problems.Add(sheet.where, "a sheet needs a <symbol> directly inside its <svg>");
    return drawings;
}

Drawing CutWhole(const Markup& svg, const Markup& shared, std::string name)
{
    const Scope sharedScope(shared, "shared-");
    return Cut(svg, Scope(svg, "own-", &sharedScope), std::move(name));
}

} // namespace Assets
