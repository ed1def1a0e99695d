/*
 * Fetches the goods pictures one at a time on the goods window's timer. Each Timer1_Timer tick
 * first shows a picture stored since the last tick, then starts the next transfer once none is
 * running: startNext makes a job current through NextGoodsPic and issues an HTTP get, and
 * transferDone checks the reply, writes the file and ends the job through finishJob. GoodsPicState
 * carries the hand-over: -1 while a transfer runs, GoodsPicStored when a picture waits to be
 * shown, 0 when the next job may start.
 */
#include "rewards/GoodsDownload.h"

#include "client/Client.h"
#include "client/LogCategory.h"
#include "platform/Process.h"
#include "rewards/GoodsWindow.h"

#include <QFileInfo>
#include <QImage>
#include <QSaveFile>

namespace torvelle::rewards {

namespace {

GoodsCatalog& goodsOf(Client& c) { return c.rewards.Goods; }

// A body counts as a picture only when it is not empty and QImage can decode it; a text error page
// with a 200 status fails here.
bool isPicture(const QByteArray& body) { return !body.isEmpty() && !QImage::fromData(body).isNull(); }

// Writes the picture through a temporary file in the picture folder and one
// rename: no half-written file is ever left.
bool storePicture(const QString& path, const QByteArray& body)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(body);
    // commit() renames the temporary file into place and returns false when any write failed, so
    // the result of write() needs no check.
    return file.commit();
}

// The current job done; `stored` when its picture was written.
void finishJob(GoodsCatalog& goods, bool stored)
{
    const auto at = std::size_t(goods.CurGoodsPicJob.Index);
    // Job slots start at 1, so index 0 means no job was current.
    const bool known = at > 0 && at < goods.GoodsPicJobs.size();
    if (known)
        goods.GoodsPicJobs[at].State = -1;
    goods.CurGoodsPicJob = GoodsPicJob{};
    // GoodsPicStored tells the next tick to show the picture; 0 lets that tick start the next job.
    goods.GoodsPicState = stored && known ? GoodsPicStored : 0;
    goods.GoodsPicStoredId = stored && known ? goods.GoodsPicJobs[at].GoodsId : 0;
}

// The job's file in the picture folder; empty, and logged, when its name
// would reach outside the folder.
QString jobTarget(const GoodsCatalog& goods, const GoodsPicJob& job)
{
    if (SafeGoodsPicName(job.FileName) && SafeGoodsPicName(job.Ext))
        return nativePath(goods.GoodsPicFolder + job.FileName + job.Ext);
    qCWarning(lcPresentation).noquote() << "goods picture" << job.FileName + job.Ext
                                        << "lies outside the picture folder; not written";
    return {};
}

void transferDone(Client& c, const HttpDownload::Result& r)
{
    // The transfer is over, so its id is dropped before anything else; CancelGoodsDownload then
    // has nothing to cancel.
    c.shop.GoodsRequest = 0;
    GoodsCatalog& goods = goodsOf(c);
    // A stop empties the whole queue instead of ending just this job.
    if (c.conn.StopDownload) {
        EmptyGoodsPicJobs(goods);
        return;
    }
    const bool wanted = r.complete && r.status >= 200 && r.status < 300 && isPicture(r.body);
    const QString target = wanted ? jobTarget(goods, goods.CurGoodsPicJob) : QString();
    // An empty target (a reply that was not wanted, or an unsafe name) ends the job as not stored.
    finishJob(goods, !target.isEmpty() && storePicture(target, r.body));
}

// The arrived picture into its (first) catalogue entry, and the page redrawn.
void showArrived(Client& c, int32_t id)
{
    GoodsCatalog& goods = goodsOf(c);
    const int k = GoodsIndexById(goods, id);
    // An index of 0 means no catalogue entry has this id.
    if (k == 0)
        return;
    GoodsItem& item = goods.AllGoods[std::size_t(k)];
    // The old picture is dropped first, so a failed load leaves the entry with no picture and
    // PicLoaded 0.
    item.Pic = ui::Picture{};
    item.PicLoaded = 0;
    const QString path = nativePath(goods.GoodsPicFolder + item.sid + item.ext);
    if (!item.sid.isEmpty() && SafeGoodsPicName(item.sid) && QFileInfo(path).isFile() && item.Pic.image.load(path))
        item.PicLoaded = -1;
    ShowCurrentGoodsPage(c);
}

void startNext(Client& c)
{
    GoodsCatalog& goods = goodsOf(c);
    if (!NextGoodsPic(c))
        return;
    // -1 makes later ticks wait until transferDone ends this job.
    goods.GoodsPicState = -1;
    CancelGoodsDownload(c);
    // The callback holds a plain pointer, so the Client must outlive the request.
    Client* cl = &c;
    c.shop.GoodsRequest = c.platform.http.get(goods.CurGoodsPicJob.Url, c.shop.GoodsLimits,
                                              [cl](const HttpDownload::Result& r) { transferDone(*cl, r); });
}

} // namespace

// Resets the state to 0 and scans the slots from 1 for the first job with a file name, an
// extension and State 0. When none is left the count drops to 0, which the next tick takes as the
// signal to stop the timer.
bool NextGoodsPic(Client& c)
{
    GoodsCatalog& goods = goodsOf(c);
    if (goods.GoodsPicJobCount == 0)
        return false;
    goods.GoodsPicState = 0;
    goods.CurGoodsPicJob = GoodsPicJob{};
    for (std::size_t i = 1; i < goods.GoodsPicJobs.size(); ++i) {
        const GoodsPicJob& job = goods.GoodsPicJobs[i];
        if (!job.FileName.isEmpty() && job.State == 0 && !job.Ext.isEmpty()) {
            goods.CurGoodsPicJob = job;
            goods.CurGoodsPicJob.Index = int16_t(i);
            return true;
        }
    }
    goods.GoodsPicJobCount = 0;
    return false;
}

void Timer1_Timer(Client& c)
{
    Timer& timer = c.shop.FrmGoods->Timer1;
    if (c.conn.StopDownload) {
        timer.setEnabled(false);
        return;
    }
    GoodsCatalog& goods = goodsOf(c);
    // s is a copy so that a picture shown on this tick still lets the next transfer start on the
    // same tick.
    int32_t s = goods.GoodsPicState;
    if (s == GoodsPicStored) {
        goods.GoodsPicState = 0;
        showArrived(c, goods.GoodsPicStoredId);
        s = 0;
    }
    // A count of 0 stops the timer; a negative count leaves it running but starts nothing.
    if (goods.GoodsPicJobCount <= 0) {
        if (goods.GoodsPicJobCount == 0)
            timer.setEnabled(false);
        return;
    }
    // A transfer is still running.
    if (s != 0)
        return;
    startNext(c);
}

void CancelGoodsDownload(Client& c)
{
    if (c.shop.GoodsRequest != 0)
        c.platform.http.cancel(std::exchange(c.shop.GoodsRequest, 0));
}

} // namespace torvelle::rewards
