// Serving the simulated controller on a serial line.
#include "sim/SimServer.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace
{

// How often the serving thread looks at the stop request while the line is quiet.
constexpr int kPollMs = 50;
// A piece not written whole within this makes Send return false; Perform then only adds a note.
constexpr int kWriteLimitMs = 5000;
// Large enough for a whole block of binary data in one read.
constexpr std::size_t kReadBufferSize = 65536;

} // namespace

// m_transcript is declared before m_controller, so it is already constructed when the controller
// is given it.
CSimServer::CSimServer(stSimConfig config) : m_controller(std::move(config), m_transcript) {}

CSimServer::~CSimServer()
{
    Stop();
}

bool CSimServer::Start()
{
    return m_pty.Open() && Start(m_pty.Master());
}

bool CSimServer::Start(SerialHandle master, std::function<void()> pullPlug)
{
    // The thread stays joinable after Serve ends by itself, so a new Start fails until Stop has
    // joined it.
    if (m_thread.joinable() || master == kInvalidSerialHandle)
    {
        return false;
    }
    m_hMaster = master;
    m_pullPlug = std::move(pullPlug);
    // Cleared so a Stop from an earlier run does not end the new loop at once; m_running is set
    // before the thread so Running() is true once Start returns.
    m_stop = false;
    m_running = true;
    m_thread = std::thread([this] { Serve(); });
    return true;
}

void CSimServer::Stop()
{
    // Serve sees this within kPollMs while the line is quiet, but only after any Send in progress,
    // which can wait up to kWriteLimitMs per piece.
    m_stop = true;
    if (m_thread.joinable())
    {
        m_thread.join();
    }
    m_running = false;
}

void CSimServer::Configure(const std::function<void(stSimConfig&)>& change)
{
    const std::lock_guard lock(m_mutex);
    change(m_controller.Config());
}

stSimConfig CSimServer::Config() const
{
    const std::lock_guard lock(m_mutex);
    return m_controller.Config();
}

stSimState CSimServer::State() const
{
    const std::lock_guard lock(m_mutex);
    return m_controller.State();
}

void CSimServer::Serve()
{
    std::vector<char> buffer(kReadBufferSize);
    while (!m_stop)
    {
        const SerialWaitResult wait = SerialWaitReadable(m_hMaster, kPollMs);
        if (wait == SerialWaitResult::Failed)
        {
            break;
        }
        if (wait == SerialWaitResult::TimedOut)
        {
            continue;
        }
        const std::ptrdiff_t got =
            wait == SerialWaitResult::Readable ? SerialRead(m_hMaster, buffer.data(), buffer.size()) : -1;
        if (got <= 0)
        {
            // A master side whose terminal side nobody holds open reports a hang-up until the
            // tool opens its port.
            std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
            continue;
        }
        std::vector<stSimAction> actions;
        {
            // The lock covers only Receive: Send reads Config() and Perform reads State(), both of
            // which take m_mutex, so holding it through Perform would deadlock.
            const std::lock_guard lock(m_mutex);
            actions = m_controller.Receive(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
        }
        if (!Perform(actions))
        {
            break;
        }
    }
    m_running = false;
}

bool CSimServer::Perform(const std::vector<stSimAction>& actions)
{
    for (const stSimAction& action : actions)
    {
        if (action.hangUp)
        {
            if (m_pullPlug)
            {
                m_hMaster = kInvalidSerialHandle;
                m_pullPlug();
            }
            else
            {
                CloseLine();
            }
            return false;
        }
        if (!Send(action))
        {
            // Nobody takes the reply; the tool's next transaction discards what is left of it.
            m_transcript.Add(SimEntryKind::Note, State().frames, "reply could not be written whole");
        }
    }
    return true;
}

bool CSimServer::Send(const stSimAction& action)
{
    const std::string& bytes = action.bytes;
    const stSimFaults faults = Config().faults;
    // Example: 10 bytes with inPieces and a pieceSize of 4 go out as 4, 4 and 2 bytes; otherwise
    // the whole reply is one write, and an empty reply writes nothing and succeeds.
    const std::size_t pieceSize = action.inPieces && faults.pieceSize > 0 ? faults.pieceSize : bytes.size();
    for (std::size_t at = 0; at < bytes.size(); at += pieceSize)
    {
        if (at > 0 && faults.pieceGapMs > 0)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(faults.pieceGapMs));
        }
        const std::size_t count = std::min(pieceSize, bytes.size() - at);
        const SerialWriteResult written = SerialWrite(m_hMaster, bytes.data() + at, count, kWriteLimitMs);
        if (!written.completed || written.error != 0)
        {
            return false;
        }
    }
    return true;
}

void CSimServer::CloseLine()
{
    // The pseudo-terminal's own master goes through m_pty so it is closed there; a handle passed
    // to Start is closed directly.
    if (m_hMaster == m_pty.Master())
    {
        m_pty.CloseMaster();
    }
    else
    {
        SerialClose(m_hMaster);
    }
    m_hMaster = kInvalidSerialHandle;
}
