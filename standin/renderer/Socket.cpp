#include "renderer/Socket.h"

#include <utility>

#ifdef _WIN32
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace standin {
namespace {

#ifdef _WIN32
using Native = SOCKET;
constexpr int NoSignal = 0;

void StartSockets()
{
    WSADATA data;
    WSAStartup(MAKEWORD(2, 2), &data);
}
#else
using Native = int;
constexpr int NoSignal = MSG_NOSIGNAL; // a dead peer must not kill the process that writes to it

void StartSockets() {}

void closesocket(Native handle)
{
    close(handle);
}
#endif

constexpr std::intptr_t Closed = -1;

sockaddr_in Address(const char* host, std::uint16_t port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    inet_pton(AF_INET, host, &address.sin_addr);
    return address;
}

} // namespace

Socket::Socket(Socket&& other) noexcept : handle(std::exchange(other.handle, Closed)) {}

Socket& Socket::operator=(Socket&& other) noexcept
{
    std::swap(handle, other.handle);
    return *this;
}

Socket::~Socket()
{
    if (handle != Closed)
        closesocket(Native(handle));
}

Socket Socket::Open()
{
    StartSockets();
    return Socket(socket(AF_INET, SOCK_STREAM, 0));
}

std::optional<Socket> Socket::ListenOnLoopback()
{
    Socket listener = Open();
    const sockaddr_in address = Address("127.0.0.1", 0);
    if (bind(Native(listener.handle), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(Native(listener.handle), SOMAXCONN) != 0)
        return std::nullopt;
    return listener;
}

std::optional<Socket> Socket::Connect(const char* host, std::uint16_t port)
{
    Socket link = Open();
    const sockaddr_in address = Address(host, port);
    if (connect(Native(link.handle), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return std::nullopt;
    return link;
}

std::uint16_t Socket::LocalPort() const
{
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(Native(handle), reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

std::optional<Socket> Socket::Accept() const
{
    Socket link(accept(Native(handle), nullptr, nullptr));
    if (link.handle == Closed)
        return std::nullopt;
    return link;
}

bool Socket::SendPiece(std::string_view piece) const
{
    // One send: a second small one would wait for the first to be acknowledged.
    const auto size = static_cast<std::uint32_t>(piece.size());
    std::string message(reinterpret_cast<const char*>(&size), sizeof size);
    message += piece;
    char confirmation = 0;
    return Send(message) && Receive(&confirmation, 1);
}

bool Socket::ReceivePiece(std::string& piece) const
{
    std::uint32_t size = 0;
    if (!Receive(reinterpret_cast<char*>(&size), sizeof size) || size > LargestPiece)
        return false;
    piece.resize(size);
    return Receive(piece.data(), size);
}

bool Socket::Confirm() const
{
    return Send("+");
}

bool Socket::Send(std::string_view bytes) const
{
    while (!bytes.empty()) {
        const auto sent = send(Native(handle), bytes.data(), static_cast<int>(bytes.size()), NoSignal);
        if (sent <= 0)
            return false;
        bytes.remove_prefix(sent);
    }
    return true;
}

bool Socket::Receive(char* bytes, std::size_t count) const
{
    for (std::size_t done = 0; done < count;) {
        const auto received = recv(Native(handle), bytes + done, static_cast<int>(count - done), 0);
        if (received <= 0)
            return false;
        done += received;
    }
    return true;
}

} // namespace standin
