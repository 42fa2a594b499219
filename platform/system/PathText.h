#pragma once

#include <array>
#include <string_view>

/// Takes paths of the target system apart as text, with either separator. The results view the argument.
namespace PathText {

/// What follows the last separator.
template <typename Char>
std::basic_string_view<Char> FileName(std::basic_string_view<Char> path) {
    constexpr std::array<Char, 2> kSeparators{'\\', '/'};
    return path.substr(path.find_last_of(kSeparators.data(), path.npos, kSeparators.size()) + 1);
}

/// What precedes the file name, the last separator included.
template <typename Char>
std::basic_string_view<Char> Folder(std::basic_string_view<Char> path) {
    return path.substr(0, path.size() - FileName(path).size());
}

/// The file name up to its last dot.
template <typename Char>
std::basic_string_view<Char> Stem(std::basic_string_view<Char> path) {
    const auto name = FileName(path);
    return name.substr(0, name.rfind(Char{'.'}));
}

}  // namespace PathText
