#include "weblink/MulticastDNS.h"
#include "support/FakeSystem.h"
#include "weblink/DNSMessage.h"
#include "weblink/NameService.h"
#include "weblink/PrinterAddress.h"

#include <arpa/inet.h>
#include <net/if.h>
#include <poll.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <functional>
#include <thread>

namespace kesta::multicast_dns_test {
namespace {

using namespace Qt::StringLiterals;
using Bytes = std::vector<std::uint8_t>;

// Multicasts stay on this machine, and names have the answers given here.
class LoopbackNames : public NameService {
public:
    std::vector<std::string> queried;
    Bytes answer;

    int query(const std::string& name, int, int, std::span<std::uint8_t> room) override
    {
        queried.push_back(name);
        std::ranges::copy(answer, room.begin());
        return answer.empty() ? -1 : static_cast<int>(answer.size());
    }
    std::chrono::milliseconds silence() const override { return std::chrono::milliseconds(100); }
    std::optional<std::string> address(const std::string& host) override
    {
        return host == "printer" ? std::optional<std::string>("192.0.2.7") : std::nullopt;
    }
    std::optional<std::vector<in_addr>> multicastInterfaces() override { return {{{htonl(INADDR_LOOPBACK)}}}; }
};

// Answers each query with the replies that a function makes of it, until it is destroyed.
class Responder {
public:
    using Replies = std::function<std::vector<Bytes>(const Bytes& query)>;

    explicit Responder(Replies replies) : socket_(socket(AF_INET, SOCK_DGRAM, 0)), replies_(std::move(replies))
    {
        const int on = 1;
        setsockopt(socket_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in here{};
        here.sin_family = AF_INET;
        here.sin_port = htons(5353);
        EXPECT_EQ(bind(socket_, reinterpret_cast<const sockaddr*>(&here), sizeof here), 0);
        ip_mreq membership{};
        inet_pton(AF_INET, "224.0.0.251", &membership.imr_multiaddr);
        membership.imr_interface.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(setsockopt(socket_, IPPROTO_IP, IP_ADD_MEMBERSHIP, &membership, sizeof membership), 0);
        thread_ = std::thread([this] { run(); });
    }
    ~Responder()
    {
        isEnding_ = true;
        thread_.join();
        close(socket_);
    }
    int queryCount() const { return queryCount_; }

private:
    void run()
    {
        while (!isEnding_) {
            pollfd waiting{socket_, POLLIN, 0};
            if (poll(&waiting, 1, 20) != 1)
                continue;
            Bytes query(2048);
            sockaddr_in asker{};
            socklen_t length = sizeof asker;
            const ssize_t size =
                recvfrom(socket_, query.data(), query.size(), 0, reinterpret_cast<sockaddr*>(&asker), &length);
            query.resize(static_cast<std::size_t>(std::max<ssize_t>(size, 0)));
            ++queryCount_;
            for (const Bytes& reply : replies_(query))
                sendto(socket_, reply.data(), reply.size(), 0, reinterpret_cast<const sockaddr*>(&asker), length);
        }
    }

    int socket_;
    Replies replies_;
    std::atomic<bool> isEnding_ = false;
    std::atomic<int> queryCount_ = 0;
    std::thread thread_;
};

// The query as a reply with one service record for host.local.
Bytes ServiceReply(Bytes query)
{
    query[2] |= 0x80;
    query[7] = 1;
    const Bytes record{0xC0, 12,   0,    33, 0,   1,   0,   0,   0, 9,   0,   18,  0,   0,   0,
                       0,    0x02, 0x77, 4,  'h', 'o', 's', 't', 5, 'l', 'o', 'c', 'a', 'l', 0};
    query.insert(query.end(), record.begin(), record.end());
    return query;
}

// Where the system allows it the tests have a network of their own, whose only interface is a loopback: nothing of the
// machine's can answer on the port, or hear the queries. Elsewhere they use the machine's loopback.
void EnterOwnNetwork()
{
    if (unshare(CLONE_NEWNET) != 0 && unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0)
        return;
    const int control = socket(AF_INET, SOCK_DGRAM, 0);
    ifreq loopback{};
    std::ranges::copy("lo", loopback.ifr_name);
    loopback.ifr_flags = IFF_UP;
    EXPECT_EQ(ioctl(control, SIOCSIFFLAGS, &loopback), 0);
    close(control);
}

class MulticastDNS : public testing::Test {
protected:
    static void SetUpTestSuite() { EnterOwnNetwork(); }

    MulticastDNS() { system_.version = SystemVersion{10, 2, 2}; }

    test::FakeSystem system_;
    LoopbackNames names_;
    WhileInstalled<SystemConfiguration> systemInstalled_{system_};
    WhileInstalled<NameService> namesInstalled_{names_};
    Bytes answer_ = Bytes(1500);
};

TEST_F(MulticastDNS, TakesTheReplyToItsQuery)
{
    const Responder responder([](const Bytes& query) {
        Bytes otherID = ServiceReply(query), otherName = ServiceReply(query), otherType = ServiceReply(query);
        ++otherID[1];
        ++otherName[13];
        otherType[otherType.size() - 30 - 3] = 16;
        return std::vector<Bytes>{query, {}, {1, 2, 3}, otherID, otherName, otherType, ServiceReply(query)};
    });
    const int length = mDNS_res_query("Laser._printer._tcp.local", kDNSClassInternet, kDNSTypeService, answer_);
    ASSERT_GT(length, 12);
    EXPECT_EQ(decode_header(answer_).answers, 1);
    EXPECT_EQ(responder.queryCount(), 1);

    Bytes small(20);
    EXPECT_EQ(mDNS_res_query("Laser._printer._tcp.local.", kDNSClassInternet, kDNSTypeService, small), 20);
    EXPECT_TRUE(names_.queried.empty());
}

TEST_F(MulticastDNS, WithoutAReplyItTriesThreeTimes)
{
    const Responder responder([](Bytes query) {
        query = ServiceReply(query);
        ++query[0];
        return std::vector<Bytes>{query};
    });
    EXPECT_EQ(mDNS_res_query("Laser._printer._tcp.local", kDNSClassInternet, kDNSTypeService, answer_), -1);
    EXPECT_EQ(errno, ETIMEDOUT);
    EXPECT_EQ(responder.queryCount(), 3);
}

TEST_F(MulticastDNS, AFloodOfOtherRepliesEnds)
{
    const Responder responder([](Bytes query) {
        query = ServiceReply(query);
        ++query[0];
        return std::vector<Bytes>(150, query);
    });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(mDNS_res_query("Laser._printer._tcp.local", kDNSClassInternet, kDNSTypeService, answer_), -1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

TEST_F(MulticastDNS, OtherNamesAndNewerSystemsAskTheResolver)
{
    for (const char* name : {"printer.example", "local.example", "notlocal", ""})
        EXPECT_EQ(mDNS_res_query(name, kDNSClassInternet, kDNSTypeService, answer_), -1);
    system_.version = SystemVersion{10, 2, 3};
    EXPECT_EQ(mDNS_res_query("printer.local.", kDNSClassInternet, kDNSTypeService, answer_), -1);
    EXPECT_EQ(names_.queried.size(), 5u);
}

TEST_F(MulticastDNS, AServiceNameIsReplacedByItsHost)
{
    const Responder responder([](const Bytes& query) { return std::vector<Bytes>{ServiceReply(query)}; });
    QString host = u"Laser._printer._tcp.local."_s;
    EXPECT_EQ(CheckForLocalHost(host), 0);
    EXPECT_EQ(host, u"host.local."_s);
    EXPECT_EQ(CheckForLocalHost(host), 0);
    EXPECT_EQ(responder.queryCount(), 1) << "a host is left as it is";
}

TEST_F(MulticastDNS, AServiceNobodyOffersIsLeftAsItIs)
{
    system_.version = SystemVersion{10, 5, 0};
    QString host = u"Laser._printer._tcp.local."_s;
    const auto check = [&](const Bytes& answer) {
        names_.answer = answer;
        testing::internal::CaptureStdout();
        const int code = CheckForLocalHost(host);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(host, u"Laser._printer._tcp.local."_s);
        return code;
    };
    EXPECT_EQ(check({}), 0);
    EXPECT_EQ(check(Bytes(12)), 0) << "a header alone";
    EXPECT_EQ(check(Bytes(13)), 0) << "no answers";
    EXPECT_EQ(check({0, 0, 0x80, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0xC0, 40}), -2) << "a forward pointer";
    EXPECT_EQ(check({0, 0, 0x80, 0, 0xFF, 0xFF, 0, 1, 0, 0, 0, 0, 0}), -4) << "more questions than there is room for";
}

TEST_F(MulticastDNS, AddressesOfPrinters)
{
    EXPECT_EQ(ResolveToIP(u"printer"_s), u"192.0.2.7"_s);
    EXPECT_EQ(ResolveToIP(u"nobody"_s), u"nobody"_s);

    PrintSession session;
    EXPECT_EQ(GetPrinterURL(session), std::nullopt);
    session.printer = PMPrinter{.deviceURI = u"lpd://printer/queue"_s};
    EXPECT_EQ(GetPrinterURL(session), u"lpd://printer/queue"_s);
    system_.version = SystemVersion{10, 1, 9};
    EXPECT_EQ(GetPrinterURL(session), std::nullopt);
}

TEST(PrinterAddress, TakesTheFormThatTheRulesKnow)
{
    const std::pair<const char*, const char*> addresses[] = {
        {"dnssd://My%20Laser%20%5B01%3A2F%5D._ipp._tcp.local./?uuid=1", "mdns://My Laser [01:2F]._printer._tcp.local."},
        {"dnssd://Laser._pdl-datastream._tcp.local/", "mdns://Laser._printer._tcp.local."},
        {"dnssd://Laser/", "dnssd://Laser/"},
        {"ipp://printer.example:631/ipp/print", "lpd://printer.example"},
        {"ipps://user:secret@printer.example/ipp/print", "lpd://printer.example"},
        {"socket://192.0.2.7:9100", "lpd://192.0.2.7"},
        {"socket://[fe80::1]:9100", "lpd://[fe80::1]"},
        {"lpd://printer/queue", "lpd://printer/queue"},
        {"usb://Kesta/Veltra?serial=1", "usb://Kesta/Veltra?serial=1"},
        {"mdns://Laser._printer._tcp.local.", "mdns://Laser._printer._tcp.local."},
        {"", ""},
    };
    for (const auto& [deviceURI, address] : addresses)
        EXPECT_EQ(WebLinkAddress(QString::fromUtf8(deviceURI)), QString::fromUtf8(address)) << deviceURI;
}

} // namespace
} // namespace kesta::multicast_dns_test
