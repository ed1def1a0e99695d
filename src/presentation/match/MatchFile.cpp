#include "match/MatchFile.h"

#include "client/Client.h"
#include "match/MatchDetail.h"
#include "match/MatchLayout.h"
#include "match/MatchList.h"
#include "match/MatchMessages.h"
#include "match/MatchXml.h"
#include "wire/MatchMessages.h"
#include "wire/Md5.h"
#include "wire/NumberText.h"

#include <QFile>
#include <QFileInfo>

namespace torvelle::match {

namespace {

QString folderFile(const Client& c, const QString& name)
{
    return c.platform.process.appPath() + QLatin1Char('/') + name;
}

// A name that would reach outside the folder or name no file of it.
bool unsafeName(const QString& name)
{
    if (name == u"." || name == u"..")
        return true;
    for (QChar ch : name)
        if (ch == u'\\' || ch.unicode() < 0x20 || ch.unicode() == 0x7F)
            return true;
    return false;
}

void clearFlags(MatchState& m)
{
    m.MatchFileLoading = False;
    m.MatchDataReady = False;
    m.MatchUIReady = False;
}

// The body into tmp.xml in pieces, events running between them. False when
// the file could not be written or a newer message 80 came meanwhile; the
// file is then removed.
enum class Written { Done, Failed, Superseded };

Written writeBody(Client& c, const QByteArray& body, uint32_t round)
{
    const QString tmp = folderFile(c, QStringLiteral("tmp.xml"));
    QFile::remove(tmp);
    QFile file(tmp);
    if (!file.open(QIODevice::WriteOnly)) {
        QFile::remove(tmp);
        return Written::Failed;
    }
    qsizetype at = 0, piece = FirstPiece;
    while (at < body.size()) {
        const QByteArray part = body.mid(at, piece);
        if (file.write(part) != part.size() || !file.flush()) {
            file.close();
            QFile::remove(tmp);
            return Written::Failed;
        }
        at += part.size();
        piece = NextPiece;
        c.platform.loop.pumpEvents();
        if (c.match.DownloadRound != round) {
            file.close();
            QFile::remove(tmp);
            return Written::Superseded;
        }
    }
    return file.flush() ? Written::Done : Written::Failed;
}

// tmp.xml becomes the match file; false (tmp.xml removed) when it cannot.
bool replaceTarget(Client& c)
{
    const QString tmp = folderFile(c, QStringLiteral("tmp.xml"));
    const QString target = folderFile(c, c.match.MatchFileName);
    if ((QFileInfo::exists(target) && !QFile::remove(target)) || !QFile::rename(tmp, target)) {
        QFile::remove(tmp);
        return false;
    }
    return true;
}

// The list after a download: the strip, the ranking button of a run under
// way and the detail of the first row shown.
void showDownloadedList(Client& c)
{
    MatchState& m = c.match;
    auto& f = c.view.MainForm;
    m.MatchUIReady = True;
    ShowMatchStrip(c);
    for (int i = 1; i <= m.CurMatchNum && i < int(m.CurMatch.size()); ++i) {
        const MatchItem& e = m.CurMatch[std::size_t(i)];
        if (!e.StratTime.isEmpty() && e.CPstate == 1 && e.CSigned == 1) {
            f.ImgShowSort.Visible = true;
            f.ImgShowSort.setEnabled(true);
            f.ImgShowSort.ZOrder(0);
            f.ListSort.Tag = QString::number(e.CId);
        }
    }
    const auto row = RoundToRange(LeadingNumber(f.LblMathStart.at(0).Tag), -32768, 32767);
    ShowMatchDetail(c, int16_t(row.value_or(0)));
}

// What is done with a whole response; true when the request is to be
// cancelled afterwards.
bool acceptBody(Client& c, const HttpDownload::Result& r, uint32_t round)
{
    MatchState& m = c.match;
    if (r.headers.toLower().contains(QLatin1String("404 not found"))) {
        clearFlags(m);
        return false;
    }
    const Written written = writeBody(c, r.body, round);
    if (written == Written::Superseded)
        return false;
    if (written == Written::Failed || c.conn.StopDownload || !replaceTarget(c) || !checkMd5(c)) {
        clearFlags(m);
        return false;
    }
    InitMatchUI(c);
    if (!GetAllMatch(c)) {
        clearFlags(m);
        return false;
    }
    m.MatchDataReady = m.MatchFileParsed = True;
    m.MatchFileLoading = False;
    if (!m.MySignsGot)
        return true;
    BuildShowList(c);
    int16_t page = 1;
    if (!InitCurMatchShow(c, page)) {
        clearFlags(m);
        return true;
    }
    showDownloadedList(c);
    return true;
}

void downloadDone(Client& c, uint32_t round, const HttpDownload::Result& r)
{
    const int request = std::exchange(c.match.DownloadRequest, 0);
    // A request that failed ends the download; the flags go as for a 404,
    // so that the next message 80 starts afresh.
    const bool cancel = r.complete ? acceptBody(c, r, round) : (clearFlags(c.match), true);
    if (cancel)
        c.platform.http.cancel(request);
}

void startDownload(Client& c)
{
    MatchState& m = c.match;
    m.MatchFileLoading = True;
    const uint32_t round = m.DownloadRound;
    const HttpDownload::Limits limits{MaxMatchFileBytes, HttpDownload::DefaultTimeLimitMs};
    m.DownloadRequest = c.platform.http.get(m.MatchFileUrl, limits, [&c, round](const HttpDownload::Result& r) {
        downloadDone(c, round, r);
    });
}

void OnMatchConfig(Client& c, const wire::MatchConfig& r)
{
    MatchState& m = c.match;
    if (m.DownloadRequest != 0)
        c.platform.http.cancel(std::exchange(m.DownloadRequest, 0));
    // Any earlier download, or the writing of its body, is over: it no
    // longer counts as loading.
    ++m.DownloadRound;
    m.MatchFileLoading = False;
    m.MySignsGot = False;
    // The schedule comes again after the file: none of the old runs is kept.
    m.CurMatchNum = 0;
    m.CurMatch.assign(1, MatchItem{});
    if (r.hasRoomBase)
        c.view.BuyMin = r.roomBase == 0 ? 200.0 : double(r.roomBase);
    m.MatchFileUrl = r.url.trimmed();
    if (!m.MatchFileUrl.isEmpty())
        m.Md5_Server = r.digest.trimmed();
    if (m.MatchFileUrl.isEmpty() || m.Md5_Server.isEmpty()) {
        m.MatchDataReady = False;
        WithdrawMatchButtons(c);
        return;
    }
    if (!GetMatchFileName(c))
        return;
    if (!checkMd5(c)) {
        startDownload(c);
        return;
    }
    InitMatchUI(c);
    const bool parsed = GetAllMatch(c);
    m.MatchDataReady = m.MatchFileParsed = parsed ? True : False;
    if (!parsed)
        m.MatchUIReady = False;
}

} // namespace

void ReceiveMatchConfig(Client& c, const MsgFrame& f) { OnMatchConfig(c, wire::DecodeMatchConfig(f)); }

bool GetMatchFileName(Client& c)
{
    MatchState& m = c.match;
    if (m.Md5_Server.isEmpty() || m.MatchFileUrl.isEmpty()) {
        m.MatchDataReady = False;
        m.MatchFileName.clear();
        m.MatchUIReady = False;
        return false;
    }
    m.MatchFileName = m.MatchFileUrl.split(QLatin1Char('/')).last().trimmed();
    if (m.MatchFileName.isEmpty() || unsafeName(m.MatchFileName)) {
        m.MatchFileName.clear();
        m.MatchUIReady = False;
        return false;
    }
    return true;
}

bool checkMd5(Client& c)
{
    MatchState& m = c.match;
    if (m.Md5_Server.isEmpty() || m.MatchFileName.isEmpty()) {
        m.MatchUIReady = False;
        return false;
    }
    const QString path = folderFile(c, m.MatchFileName);
    if (!QFileInfo(path).isFile()) {
        m.MatchUIReady = False;
        return false;
    }
    return md5::MD5File(path).compare(m.Md5_Server, Qt::CaseInsensitive) == 0;
}

void WithdrawMatchButtons(Client& c)
{
    auto& f = c.view.MainForm;
    f.ImgShowMatch.Visible = false;
    f.ImgShowSort.Visible = false;
    f.ImgShowMatch.setEnabled(false);
    f.ImgShowSort.setEnabled(false);
    f.ImgOpenMatchBtn.Visible = false;
    f.ImgOpenMatchBtn.Enabled = false;
}

} // namespace torvelle::match
