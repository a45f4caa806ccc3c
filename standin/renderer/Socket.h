#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace standin {

// A TCP socket that carries a scene in pieces: a 32-bit length and the bytes, answered by one byte once
// they are stored. A sender therefore knows that its scene has arrived, or that the renderer is gone.
class Socket {
public:
    static constexpr std::size_t LargestPiece = 1 << 20;

    static std::optional<Socket> ListenOnLoopback();
    static std::optional<Socket> Connect(const char* host, std::uint16_t port);

    Socket(Socket&& other) noexcept;
    Socket& operator=(Socket&& other) noexcept;
    ~Socket();

    std::uint16_t LocalPort() const;
    std::optional<Socket> Accept() const;

    // Returns once the other side has confirmed the piece; false if it never will.
    bool SendPiece(std::string_view piece) const;
    bool ReceivePiece(std::string& piece) const;
    bool Confirm() const;

private:
    explicit Socket(std::intptr_t handle) : handle(handle) {}

    static Socket Open();
    bool Send(std::string_view bytes) const;
    bool Receive(char* bytes, std::size_t count) const;

    std::intptr_t handle;
};

} // namespace standin
