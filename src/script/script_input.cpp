/*
 * Collects a descriptor's bytes chunk by chunk until its end, a failure or the size limit. The
 * text is returned only when read() reports the end; the other ways out throw.
 */
#include "script/script_input.hpp"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

#include "script/script_parser.hpp"

namespace vantrill::script {
namespace {

constexpr std::size_t chunkBytes = 64 * 1024;  // read at once
constexpr std::size_t mebibyte = std::size_t{1} << 20;

}  // namespace

std::string readScriptText(int descriptor) {
    std::string text;
    std::array<char, chunkBytes> chunk{};
    // A text of exactly scriptBytes gets one more read, whose count of 0 tells it from a longer
    // one.
    while (text.size() <= ScriptLimits::scriptBytes) {
        const ssize_t count = ::read(descriptor, chunk.data(), chunk.size());
        if (count == 0) {
            return text;
        }
        if (count < 0) {
            // A signal that arrived before any byte was read is no failure, so the same read is
            // tried again.
            if (errno == EINTR) {
                continue;
            }
            throw ScriptInputError("cannot be read: " +
                                   std::generic_category().message(errno));
        }
        text.append(chunk.data(), static_cast<std::size_t>(count));
    }
    throw ScriptInputError("is larger than " + std::to_string(ScriptLimits::scriptBytes / mebibyte) +
                           " MiB (" + std::to_string(ScriptLimits::scriptBytes) +
                           " bytes), the most a script can be");
}

}  // namespace vantrill::script
