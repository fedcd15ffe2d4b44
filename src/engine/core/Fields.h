// Lets a struct list its fields once, for readers, writers and numbered families to follow.
#pragma once

#include "engine/core/Error.h"

#include <string_view>

/// Lists a struct's data members in the order in which they are stored, under the names that they are stored by.
#define FIELDS(...)                                                                                                    \
    static constexpr const char* FieldNames = #__VA_ARGS__;                                                            \
    void WithFields(auto&& use)                                                                                        \
    {                                                                                                                  \
        use(__VA_ARGS__);                                                                                              \
    }                                                                                                                  \
    void WithFields(auto&& use) const                                                                                  \
    {                                                                                                                  \
        use(__VA_ARGS__);                                                                                              \
    }

/// After FIELDS: gives the fields `Item1`, `Item2`... an `ItemCount()`, a `GetItem(1)` and a `GetItemAt(0)`.
#define FAMILY(Prefix)                                                                                                 \
    static constexpr Engine::Family Prefix##Family{FieldNames, #Prefix};                                               \
    static constexpr int Prefix##Count()                                                                               \
    {                                                                                                                  \
        return Prefix##Family.Count();                                                                                 \
    }                                                                                                                  \
    int Get##Prefix(int id) const                                                                                      \
    {                                                                                                                  \
        return Prefix##Family.ById(*this, id);                                                                         \
    }                                                                                                                  \
    int Get##Prefix##At(int index) const                                                                               \
    {                                                                                                                  \
        return Prefix##Family.At(*this, index);                                                                        \
    }

namespace Engine {

// FIELDS defines FieldNames and WithFields together, so finding the names is taken as proof of
// both.
template <class T>
concept HasFields = requires
{
    T::FieldNames;
};

/// Takes the first name off a list such as "Id, Name, Image".
constexpr std::string_view TakeFieldName(const char*& names)
{
    const char* start = names;
    while (*names != ',' && *names != '\0')
        ++names;
    // The name is a view into the caller's list and lives only as long as that text; the literal
    // that FIELDS makes lasts for the whole run.
    const std::string_view name(start, names - start);
    // Leaves the caller's pointer at the next name, or at the terminator after the last one, which
    // is how a loop over the list knows that it is done. A call at the terminator gives an empty
    // name and moves nothing.
    while (*names == ',' || *names == ' ')
        ++names;
    return name;
}

/// Calls `visit(name, member)` for each field, in order.
template <HasFields T, class Visit>
void ForEachField(T& object, Visit&& visit)
{
    const char* names = T::FieldNames;
    // The comma fold finishes one visit before it starts the next, from left to right, so each
    // name taken off the list belongs to the member passed with it.
    object.WithFields([&](auto&... fields) { (visit(TakeFieldName(names), fields), ...); });
}

/// Where the integer fields named prefix + 1, prefix + 2 and so on stand in their struct's list.
class Family {
public:
    constexpr Family(const char* names, std::string_view prefix) : prefix(prefix)
    {
        // Every name advances the position, matching or not, because At uses it to index the full
        // list of fields.
        for (int position = 0; *names != '\0'; ++position) {
            const std::string_view name = TakeFieldName(names);
            // The name must be the prefix and exactly one digit, the next one due. For
            // DRTaskDaily, "Item" finds Item1 at 3 and Item2 at 5, while ItemNum1 is too long and
            // belongs to "ItemNum". Numbers must therefore ascend from 1 in the list: after a gap,
            // the later ones are not counted.
            if (name.size() == prefix.size() + 1 && name.back() == '1' + count && name.starts_with(prefix))
                positions[count++] = position;
        }
    }

    constexpr int Count() const { return count; }

    template <HasFields T>
    int ById(const T& object, int id) const
    {
        // Ids start at 1 and indexes at 0, so id 2 reads index 1. Checking here as well as in At
        // makes the error name the function and the number that the caller used.
        if (id < 1 || id > count)
            throw Error("Get{} with invalid id '{}'.", prefix, id);
        return At(object, id - 1);
    }

    template <HasFields T>
    int At(const T& object, int index) const
    {
        if (index < 0 || index >= count)
            throw Error("Get{}At with invalid index '{}'.", prefix, index);
        int value = 0;
        object.WithFields([&](const auto&... fields) {
            // The fields differ in type, so their addresses are kept untyped to be picked by a
            // position known only at run time. The cast back is right only for an int: every
            // member whose name fits a family must be one.
            const void* addresses[] = {&fields...};
            value = *static_cast<const int*>(addresses[positions[index]]);
        });
        return value;
    }

private:
    std::string_view prefix;
    // Nine places are enough, since a single digit ends at 9: with nine found, the character
    // looked for next is ':', which no field name contains.
    int positions[9]{};
    int count = 0;
};

} // namespace Engine
