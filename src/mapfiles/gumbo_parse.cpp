#include "mapfiles/gumbo_parse.h"

#include <gumbo.h>

#include <algorithm>
#include <csetjmp>
#include <cstddef>
#include <cstdlib>

namespace quorvel {

// Small blocks come from large chunks, in size classes of 16 bytes, each class
// with a list of its freed blocks; large ones straight from malloc, linked so
// that all can be given back. Every block has 16 bytes before it: the last 8
// hold its class, or kLargeBlock. The parser runs in C and cannot be unwound:
// when memory runs out, the allocator jumps back to where the parse started.
struct GumboParse::Arena {
    static constexpr std::size_t kAlign = 16;
    static constexpr std::size_t kLargestSmall = 1024;
    static constexpr std::size_t kClasses = kLargestSmall / kAlign + 1;
    static constexpr std::size_t kChunkBytes = std::size_t{1} << 20;
    static constexpr std::size_t kLargeBlock = ~std::size_t{0};

    struct Large {
        Large* previous;
        Large* next;
        std::size_t bytes;
        std::size_t tag;  // kLargeBlock, just before the block
    };
    static_assert(sizeof(Large) % kAlign == 0);

    std::jmp_buf escape;
    std::uint64_t budget = 0;
    std::uint64_t taken = 0;
    std::uint64_t peak = 0;
    void* chunks = nullptr;  // each chunk's first word links the one before
    char* bump = nullptr;
    char* bumpEnd = nullptr;
    void* freed[kClasses] = {};
    Large* large = nullptr;

    ~Arena() {
        while (chunks != nullptr) {
            void* earlier = *static_cast<void**>(chunks);
            std::free(chunks);
            chunks = earlier;
        }
        while (large != nullptr) {
            Large* next = large->next;
            std::free(large);
            large = next;
        }
    }

    // Memory from the system within the budget; the parse is left otherwise.
    void* Take(std::size_t bytes) {
        if (taken + bytes > budget) std::longjmp(escape, 1);
        void* memory = std::malloc(bytes);
        if (memory == nullptr) std::longjmp(escape, 1);
        taken += bytes;
        peak = std::max(peak, taken);
        return memory;
    }

    void* Allocate(std::size_t bytes) {
        const std::size_t whole = (std::max<std::size_t>(bytes, 1) + 2 * kAlign - 1) / kAlign * kAlign;
        if (whole > kLargestSmall) return AllocateLarge(bytes);
        const std::size_t sizeClass = whole / kAlign;
        char* block = nullptr;
        if (freed[sizeClass] != nullptr) {
            block = static_cast<char*>(freed[sizeClass]) - kAlign;
            freed[sizeClass] = *static_cast<void**>(freed[sizeClass]);
        } else {
            if (static_cast<std::size_t>(bumpEnd - bump) < whole) NewChunk();
            block = bump;
            bump += whole;
        }
        reinterpret_cast<std::size_t*>(block)[1] = sizeClass;
        return block + kAlign;
    }

    void NewChunk() {
        char* chunk = static_cast<char*>(Take(kChunkBytes));
        *reinterpret_cast<void**>(chunk) = chunks;
        chunks = chunk;
        bump = chunk + kAlign;
        bumpEnd = chunk + kChunkBytes;
    }

    void* AllocateLarge(std::size_t bytes) {
        auto* block = static_cast<Large*>(Take(sizeof(Large) + bytes));
        *block = {nullptr, large, sizeof(Large) + bytes, kLargeBlock};
        if (large != nullptr) large->previous = block;
        large = block;
        return block + 1;
    }

    void Free(void* memory) {
        if (memory == nullptr) return;
        const std::size_t tag = static_cast<std::size_t*>(memory)[-1];
        if (tag != kLargeBlock) {
            *static_cast<void**>(memory) = freed[tag];
            freed[tag] = memory;
            return;
        }
        Large* block = static_cast<Large*>(memory) - 1;
        (block->previous != nullptr ? block->previous->next : large) = block->next;
        if (block->next != nullptr) block->next->previous = block->previous;
        taken -= block->bytes;
        std::free(block);
    }
};

namespace {

void* ArenaAllocate(void* arena, std::size_t bytes) { return static_cast<GumboParse::Arena*>(arena)->Allocate(bytes); }
void ArenaFree(void* arena, void* memory) { static_cast<GumboParse::Arena*>(arena)->Free(memory); }

// Nothing here may need destroying when the allocator jumps back into it.
GumboOutput* ParseOrNull(GumboParse::Arena& arena, const GumboOptions& options, const char* data, std::size_t size) {
    if (setjmp(arena.escape) != 0) return nullptr;
    return gumbo_parse_with_options(&options, data, size);
}

}  // namespace

GumboParse::GumboParse(std::string_view bytes, std::uint64_t budgetBytes) : arena_(std::make_unique<Arena>()) {
    arena_->budget = budgetBytes;
    GumboOptions options = kGumboDefaultOptions;
    options.allocator = ArenaAllocate;
    options.deallocator = ArenaFree;
    options.userdata = arena_.get();
    // Parse errors are of no use here; not recording them saves time and
    // memory on large pages.
    options.max_errors = 0;
    output_ = ParseOrNull(*arena_, options, bytes.data(), bytes.size());
}

// The tree goes with the arena that holds all of it.
GumboParse::~GumboParse() = default;

std::uint64_t GumboParse::PeakBytes() const { return arena_->peak; }

}  // namespace quorvel
