/*
 * Splits an address into the parts a client needs, with libcurl's URL parser doing the work.
 */
#include "platform/net/url.h"

#include <curl/curl.h>

#include <memory>

#include "platform/text/strings.h"

namespace kio {
namespace {

std::string Piece(CURLU* url, CURLUPart which) {
    char* text = nullptr;
    if (curl_url_get(url, which, &text, 0) != CURLUE_OK) return {};
    // curl allocated the text, so `curl_free` must release it, after the return value has been
    // copied.
    const std::unique_ptr<char, void (*)(void*)> owned(text, curl_free);
    return text;
}

}  // namespace

std::optional<Url> Url::Parse(const std::string& text) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), curl_url_cleanup);
    // `c_str` would hide whatever follows a zero byte. The flags admit ws and wss, and leave dots
    // in the path alone.
    if (text.find('\0') != text.npos ||
        curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME | CURLU_PATH_AS_IS)) {
        return std::nullopt;
    }
    const std::string host = Piece(parsed.get(), CURLUPART_HOST);
    if (host.empty()) return std::nullopt;

    const std::string port = Piece(parsed.get(), CURLUPART_PORT);
    const std::string query = Piece(parsed.get(), CURLUPART_QUERY);
    return Url{.scheme = ToLower(Piece(parsed.get(), CURLUPART_SCHEME)),
               .host = host.starts_with('[') ? host.substr(1, host.size() - 2) : host,
               .port = port,
               .authority = port.empty() ? host : host + ":" + port,
               .target = Piece(parsed.get(), CURLUPART_PATH) + (query.empty() ? "" : "?" + query)};
}

}  // namespace kio
