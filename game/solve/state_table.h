#pragma once
// A hash table of 64-bit state hashes for the solver: open addressing in one flat array, as the
// search looks up every game it makes and a node-based map spends most of that time allocating.

#include <cstdint>
#include <vector>

namespace zx {

template <typename Value>
class StateTable {
public:
    StateTable() { slots_.resize(1024); }

    // The value stored for the key, inserted as `fresh` when the key is new.
    Value& at(std::uint64_t key, const Value& fresh, bool& inserted)
    {
        if ((count_ + 1) * 2 > slots_.size()) grow();
        const std::uint64_t k = key == 0 ? 1 : key; // 0 marks a free slot
        for (std::size_t i = index(k);; i = (i + 1) & (slots_.size() - 1)) {
            Slot& s = slots_[i];
            if (s.key == k) {
                inserted = false;
                return s.value;
            }
            if (s.key == 0) {
                s.key = k;
                s.value = fresh;
                ++count_;
                inserted = true;
                return s.value;
            }
        }
    }

    std::size_t size() const { return count_; }

private:
    struct Slot {
        std::uint64_t key = 0;
        Value value{};
    };

    std::size_t index(std::uint64_t k) const { return static_cast<std::size_t>(k >> 17) & (slots_.size() - 1); }

    void grow()
    {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        for (const Slot& s : old) {
            if (s.key == 0) continue;
            std::size_t i = index(s.key);
            while (slots_[i].key != 0) i = (i + 1) & (slots_.size() - 1);
            slots_[i] = s;
        }
    }

    std::vector<Slot> slots_;
    std::size_t count_ = 0;
};

} // namespace zx
