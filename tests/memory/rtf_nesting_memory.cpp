// The help reader on a file of nothing but open braces: the memory it takes stays
// within a small multiple of the file's size, however deep the groups are nested.
// Every allocation of the program is counted, so the peak is the reader's own.
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "shell/rtf_reader.h"

namespace {

std::size_t live = 0;
std::size_t peak = 0;

// Each block carries its size in front of it, so a free knows what it gives back.
constexpr std::size_t kHeader = alignof(std::max_align_t);

void* Allocate(std::size_t size) {
  auto* block = static_cast<unsigned char*>(std::malloc(size + kHeader));
  if (!block) throw std::bad_alloc();
  *reinterpret_cast<std::size_t*>(block) = size;
  live += size;
  if (live > peak) peak = live;
  return block + kHeader;
}

void Free(void* pointer) {
  if (!pointer) return;
  unsigned char* block = static_cast<unsigned char*>(pointer) - kHeader;
  live -= *reinterpret_cast<std::size_t*>(block);
  std::free(block);
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* pointer) noexcept { Free(pointer); }
void operator delete[](void* pointer) noexcept { Free(pointer); }
void operator delete(void* pointer, std::size_t) noexcept { Free(pointer); }
void operator delete[](void* pointer, std::size_t) noexcept { Free(pointer); }

int main() {
  constexpr std::size_t kInput = 1 << 20;  // 1 MB of "{"
  constexpr std::size_t kLimit = 20 << 20;
  std::size_t took = 0;
  {
    const std::string source(kInput, '{');
    const std::size_t before = peak;
    const tamsel::StyledDocument document = tamsel::ReadRtf(source);
    took = peak - before + source.size();
  }
  std::printf("rtf nesting: 1 MB of '{' took %zu bytes at the peak (limit %zu)\n", took, kLimit);
  return took < kLimit ? 0 : 1;
}
