#pragma once

#include <algorithm>
#include <memory>
#include <memory_resource>
#include <string_view>

namespace KVX {

/// Keeps texts side by side in a few large blocks, and frees them all at once. A hundred thousand ids that each had a
/// block of their own would lie scattered among the objects they name, and freeing them would visit all of that again.
class TextPool {
public:
    /// A copy that lasts as long as the pool, also when the pool is moved.
    template <typename Char>
    std::basic_string_view<Char> Keep(std::basic_string_view<Char> text) {
        if (!blocks_) blocks_ = std::make_unique<std::pmr::monotonic_buffer_resource>();
        Char* copy = std::pmr::polymorphic_allocator<Char>(blocks_.get()).allocate(text.size());
        std::ranges::copy(text, copy);
        return {copy, text.size()};
    }

private:
    std::unique_ptr<std::pmr::monotonic_buffer_resource> blocks_;
};

}  // namespace KVX
