/*
 * Serves files of a folder with a version tag and, for clients that take it, packed with gzip. Get
 * reads the file at each call and derives the version from its bytes, so a changed file is noticed
 * at the next request; only the shared copies, plain and packed, are kept per name. The mutex
 * guards that table, while reading, hashing and packing run outside it.
 */
#include "server/FileReplies.h"

#include <fmt/core.h>
#include <zlib.h>

#include <new>

namespace {

std::string Gzip(std::string_view bytes) {
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own.
    constexpr int gzipWindowBits = MAX_WBITS + 16;
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, gzipWindowBits, MAX_MEM_LEVEL,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::bad_alloc();
    }
    // deflateBound gives the largest possible size, so a single deflate call with Z_FINISH can
    // complete; the string is cut to the real length afterwards.
    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    // The library only reads the input, though its signature does not say so.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = bytes.size();
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = packed.size();
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

// From the bytes, so that it changes with them.
std::string Version(const std::string& bytes) {
    const auto* data = reinterpret_cast<const Bytef*>(bytes.data());
    return fmt::format("{:08x}{:08x}", crc32_z(0, data, bytes.size()), adler32_z(1, data, bytes.size()));
}

FileReplies::Body MakeBody(std::shared_ptr<const std::string> bytes, const std::string& version,
                           bool isPacked) {
    // The packed form gets a tag of its own, since its bytes differ from the plain ones of the
    // same version.
    return {std::move(bytes), isPacked, fmt::format(R"("{}{}")", version, isPacked ? "-gzip" : "")};
}

}  // namespace

std::optional<FileReplies::Body> FileReplies::Get(const std::string& name, bool takesPacked) {
    auto bytes = folder.Read(name);
    if (!bytes) return std::nullopt;
    const std::string version = Version(*bytes);
    // An empty file goes out plain, as packing would only make it larger.
    const bool isPacked = takesPacked && !bytes->empty();
    std::unique_lock lock(mutex);
    Versions& versions = files[name];
    // Replacing the whole entry also drops the packed copy of the old bytes.
    if (versions.version != version)
        versions = {version, std::make_shared<const std::string>(std::move(*bytes))};
    if (!isPacked) return MakeBody(versions.plain, version, false);
    if (versions.packed) return MakeBody(versions.packed, version, true);

    // Packed without the lock, so that other files are served meanwhile; two threads may both pack it.
    const auto plain = versions.plain;
    lock.unlock();
    auto packed = std::make_shared<const std::string>(Gzip(*plain));
    lock.lock();
    // Looked up again, as another thread may have stored a newer version meanwhile. Then this
    // result is not kept, but the caller still gets it with the version it was made from.
    Versions& latest = files[name];
    if (latest.version == version && !latest.packed) latest.packed = packed;
    return MakeBody(std::move(packed), version, true);
}
