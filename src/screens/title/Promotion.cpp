/*
 * Parses the promotion server's reply, checking its size against 16 KiB (16,384 bytes) before any
 * parsing.
 */
#include "screens/title/Promotion.h"

#include "base/Json.h"

namespace {

constexpr std::size_t maxReplyBytes = 16 << 10;

}  // namespace

std::optional<Promotion> Promotion::Read(std::string_view reply) {
    const std::optional<Json> json = reply.size() <= maxReplyBytes ? ParseJson(reply) : std::nullopt;
    Promotion promotion;
    // Stops at the first member that cannot be read; the partly filled promotion is then dropped,
    // never returned.
    const bool isRead = json && ReadMember(*json, "Image", promotion.imageName) &&
                        ReadMember(*json, "comment", promotion.comment) &&
                        ReadMember(*json, "url", promotion.targetUrl) &&
                        ReadMember(*json, "FixId", promotion.fixId);
    return isRead ? std::optional(std::move(promotion)) : std::nullopt;
}
