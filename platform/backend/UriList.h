#pragma once
// The text/uri-list that drag sources offer for files (RFC 2483): one URI a line.

#include <string>
#include <string_view>
#include <vector>

// The local paths among the URIs: file: URIs without a host, of "localhost" or of `host`,
// percent-decoded. Other URIs, comments and paths that decode to a NUL are left out.
std::vector<std::string> LocalPathsOfUriList(std::string_view text, std::string_view host);
