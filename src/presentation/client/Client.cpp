/*
 * Builds the client over its table and attaches the emoticons in the body, after every member, the
 * chat state included, has been constructed.
 */
#include "client/Client.h"

namespace torvelle {

Client::Client(Platform& p) : Table(p)
{
    chat::AttachEmoticons(*this);
}

Client::~Client() = default;

} // namespace torvelle
