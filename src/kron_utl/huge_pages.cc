// kron_utl: blocks in whole huge pages for the large arrays of a long list.
// A block is mapped with a huge page's room to spare, and the spare parts
// before and after the aligned block are given back, so that every 2 MiB of
// the block can be one huge page.
#include <sys/mman.h>

#include <cstdint>

#include "kron_utl.h"

namespace {

// `size` bytes of address space aligned to HUGE_PAGE, not yet marked;
// nullptr when there is none.
void* aligned_mapping(std::size_t size) {
  void* mapped = mmap(nullptr, size + HUGE_PAGE, PROT_READ | PROT_WRITE,
                      MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) return nullptr;
  const auto start = reinterpret_cast<std::uintptr_t>(mapped);
  const std::uintptr_t aligned = (start + HUGE_PAGE - 1) & ~(HUGE_PAGE - 1);
  const std::uintptr_t end = start + size + HUGE_PAGE;
  if (aligned > start) munmap(mapped, aligned - start);
  if (end > aligned + size)
    munmap(reinterpret_cast<void*>(aligned + size), end - (aligned + size));
  return reinterpret_cast<void*>(aligned);
}

// Asks for huge pages behind the block; the kernel may have none to give.
void mark_for_huge_pages(void* block, std::size_t size) {
#ifdef MADV_HUGEPAGE
  madvise(block, size, MADV_HUGEPAGE);
#else
  (void)block;
  (void)size;
#endif
}

}  // namespace

void* huge_alloc(std::size_t size, int code, const char* module, int line,
                 const char* var, int value) {
  void* block = aligned_mapping(size);
  if (block == nullptr) my_error(code, module, line, var, value);
  mark_for_huge_pages(block, size);
  return block;
}

void* huge_realloc(void* block, std::size_t old_size, std::size_t size,
                   int code, const char* module, int line, const char* var,
                   int value) {
  // The pages move to an aligned place of the new size, which keeps the
  // huge ones whole.
  void* room = aligned_mapping(size);
  void* moved = room == nullptr ? MAP_FAILED
                                : mremap(block, old_size, size,
                                         MREMAP_MAYMOVE | MREMAP_FIXED, room);
  if (moved == MAP_FAILED) {
    if (room != nullptr) munmap(room, size);
    my_error(code, module, line, var, value);
  }
  mark_for_huge_pages(moved, size);
  return moved;
}

void huge_free(void* block, std::size_t size) {
  if (block != nullptr) munmap(block, size);
}
