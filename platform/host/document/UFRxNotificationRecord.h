#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

struct UFRxNotificationField {
    std::wstring name;
    std::wstring value;
};

/// What a file tells the files that refer to it, so that they can see whether they are out of date.
class UFRxNotificationRecord {
public:
    std::size_t Fields() const { return fields_.size(); }
    const UFRxNotificationField& Field(std::size_t index) const { return fields_.at(index); }

    // Authoring.
    void Add(UFRxNotificationField field) { fields_.push_back(std::move(field)); }

private:
    std::vector<UFRxNotificationField> fields_;
};
