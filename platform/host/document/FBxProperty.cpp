#include "host/document/FBxProperty.h"

#include <array>
#include <utility>

#include <fmt/xchar.h>

namespace {

struct DisplayText {
    std::wstring operator()(std::monostate /*nothing*/) const { return {}; }
    std::wstring operator()(const std::wstring& text) const { return text; }
    std::wstring operator()(int number) const { return fmt::to_wstring(number); }
    std::wstring operator()(double number) const { return fmt::to_wstring(number); }
    std::wstring operator()(bool flag) const { return flag ? L"Yes" : L"No"; }

    std::wstring operator()(const FILETIME& time) const {
        SYSTEMTIME date;
        if (!FileTimeToSystemTime(&time, &date)) return {};
        return fmt::format(L"{:04}-{:02}-{:02}", date.wYear, date.wMonth, date.wDay);
    }
};

}  // namespace

FBxProperty::FBxProperty(std::uint32_t id, std::wstring internalName, Content content)
    : id_(id), internalName_(std::move(internalName)), content_(std::move(content)) {}

std::wstring FBxProperty::Value() const { return std::visit(DisplayText{}, content_.data); }

std::wstring FBxPropertySpecifics::DesignStateIntToString(int state) {
    constexpr std::array kNames{L"", L"Work In Progress", L"Pending", L"Released"};
    return state >= 0 && state < std::ssize(kNames) ? kNames[state] : L"";
}
