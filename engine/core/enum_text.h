#pragma once
// Enum member names as text, for logs and for texts the game builds from them.
//
//   enum class Element { None, Fire, Water = 4, Ice };
//   SKY_ENUM_TEXT(Element, None, Fire, Water = 4, Ice)   // in the enum's namespace
//   EnumName(Element::Water) == "Water"; EnumName(static_cast<Element>(9)) == "9"
//
// Values follow the list: one more than the previous unless "= number" is given.
#include <string>
#include <string_view>
#include <vector>

namespace sky::detail {

struct EnumEntry {
    long long value;
    std::string name;
};
// Parses the stringised member list of SKY_ENUM_TEXT.
std::vector<EnumEntry> ParseEnumList(std::string_view list);
std::string EnumNameOf(const std::vector<EnumEntry>& entries, long long value);
// False when no member has the name.
bool EnumValueOf(const std::vector<EnumEntry>& entries, std::string_view name, long long& out);

}  // namespace sky::detail

#define SKY_ENUM_TEXT(Enum, ...)                                                                   \
    inline const std::vector<::sky::detail::EnumEntry>& EnumEntriesOf(Enum*) {                    \
        static const std::vector<::sky::detail::EnumEntry> entries = ::sky::detail::ParseEnumList(#__VA_ARGS__); \
        return entries;                                                                            \
    }                                                                                              \
    inline std::string EnumName(Enum v) {                                                          \
        return ::sky::detail::EnumNameOf(EnumEntriesOf(static_cast<Enum*>(nullptr)), static_cast<long long>(v)); \
    }                                                                                              \
    inline bool TryParseEnum(std::string_view name, Enum& out) {                                   \
        long long v = 0;                                                                           \
        if (!::sky::detail::EnumValueOf(EnumEntriesOf(static_cast<Enum*>(nullptr)), name, v)) return false; \
        out = static_cast<Enum>(v);                                                                \
        return true;                                                                               \
    }
