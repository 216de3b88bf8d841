/*
 * Turns the command-line arguments into ServerOptions, read strictly as option and value pairs in
 * any order, and returns the first problem found as a message instead. A repeated option
 * overwrites the earlier value, except --cors-origin, which adds to a list.
 */
#include "server/ServerOptions.h"

#include <charconv>

namespace zp::server {
namespace {

std::optional<int> Number(const std::string& text, int low, int high)
{
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Accepts only when the whole text is a decimal number from low to high: "12x", an empty
    // string or an out-of-range value give nothing.
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::variant<ServerOptions, std::string> ParseServerOptions(const std::vector<std::string>& args)
{
    ServerOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        // Every option takes a value, so an option in last place is an error.
        if (i + 1 >= args.size()) {
            return option + " needs a value";
        }
        const std::string& value = args[++i];
        if (option == "--listen") {
            // The last colon splits host from port, so an IPv6 host such as [::1]:8080 keeps its
            // own colons.
            std::size_t colon = value.rfind(':');
            std::optional<int> port =
                colon == std::string::npos ? std::nullopt : Number(value.substr(colon + 1), 0, 65535);
            // An empty host such as ":8080" is refused, while port 0 passes the range check.
            if (!port || colon == 0) {
                return "--listen takes HOST:PORT";
            }
            o.host = value.substr(0, colon);
            // [::1]:8080
            if (o.host.size() > 2 && o.host.front() == '[' && o.host.back() == ']') {
                o.host = o.host.substr(1, o.host.size() - 2);
            }
            o.port = *port;
        } else if (option == "--db") {
            o.db = value;
        } else if (option == "--cors-origin") {
            o.board.corsOrigins.push_back(value);
        } else if (option == "--data") {
            o.board.programDir = value.ends_with('/') ? value : value + '/';
        } else if (option == "--threads") {
            std::optional<int> n = Number(value, 1, 256);
            if (!n) {
                return "--threads takes 1 to 256";
            }
            o.board.threads = *n;
        } else if (option == "--address-rate" || option == "--key-rate") {
            std::optional<int> n = Number(value, 1, 1000000);
            if (!n) {
                return option + " takes a number of requests per minute";
            }
            (option == "--address-rate" ? o.board.addressPerMinute : o.board.keyPerMinute) = *n;
        } else if (option == "--today") {
            o.today = ParseDay(value);
            if (!o.today) {
                return "--today takes YYYY-MM-DD";
            }
        } else {
            return "unknown option " + option;
        }
    }
    // The database has no default, so even an empty command line fails here.
    if (o.db.empty()) {
        return "--db is needed: sqlite:PATH or postgresql://...";
    }
    return o;
}

} // namespace zp::server
