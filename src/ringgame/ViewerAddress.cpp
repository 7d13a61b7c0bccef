/*
 * Reads two file ids from the server's JSON reply and puts them, percent-encoded, into the
 * viewer's query string. The length is checked first, so an oversized reply never reaches the
 * parser.
 */
#include "ringgame/ViewerAddress.h"

#include "base/Json.h"
#include "base/Strings.h"
#include "ranges/Setting.h"

std::optional<std::string> ViewerAddress(std::string_view reply) {
    const std::optional<Json> json = reply.size() <= maxUploadReplyBytes ? ParseJson(reply) : std::nullopt;
    std::string first, second;
    if (!json || !ReadMember(*json, "fileId1", first) || !ReadMember(*json, "fileId2", second))
        return std::nullopt;
    return Setting::logDownLoadURL() + "?fileId1=" + PercentEncode(first) +
           "&fileId2=" + PercentEncode(second);
}
