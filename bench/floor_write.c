/* floor_write.c MODE DIR: the least a tag writer must do for each .mp3 file below DIR.
 *   inplace: open, read the ID3v2 header and body, write the same-sized tag back
 *            and the last 128 bytes, close (the tag fits its old room).
 *   grow:    open, read the header, read the rest of the file, write a tag 4 KB
 *            larger followed by the audio into a new file, rename it over the old.
 *   grow-sync: the same, with the new file's data flushed (fdatasync) before
 *            the rename, as a writer must to survive a power cut.
 *   grow-insert: grow the tag by 4 KB in place without moving the audio:
 *            the file system inserts a block at the start (ext4 and XFS
 *            can), then the larger tag is written there. Not crash-safe on
 *            its own; it shows what the least in-place growth costs.
 *   grow-insert-logged: the same made safe by a log: each file's old tag goes
 *            to a log file first, flushed once for 64 files before any of
 *            them changes, so that a growth cut short (even by a power cut)
 *            can be undone. The files themselves are not flushed: the least
 *            a safe in-place growth must do.
 * No other flush, like the peers it is compared with. */
#define _GNU_SOURCE
#include "mp3walk.h"
#include <fcntl.h>
#include <linux/falloc.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

static int grow, sync_data, insert, logged, refused;
static int log_fd = -1;

/* The files of a logged group: open, their old tags in the log. */
#define GROUP 64
static struct pending { int fd; off_t size; size_t old; unsigned char *tag; } group[GROUP];
static int pending;
static unsigned char *buffer;
static size_t capacity;

static void reserve(size_t n)
{
    if (n > capacity)
        buffer = realloc(buffer, capacity = n);
}

/* Inserts a block at the start of `fd` and writes the tag grown by it. */
static void grow_in_place(int fd, off_t size, const unsigned char *tag, size_t old)
{
    reserve(old + 4096);
    memset(buffer, 0, old + 4096);
    memcpy(buffer, tag, old);
    if (fallocate(fd, FALLOC_FL_INSERT_RANGE, 0, 4096) != 0) {
        refused++;
        return;
    }
    pwrite(fd, buffer, old + 4096, 0);
    unsigned char v1[128];
    off_t end = size + 4096;
    if (pread(fd, v1, 128, end - 128) == 128)
        pwrite(fd, v1, 128, end - 128);
}

static void apply_group(void)
{
    if (pending > 0)
        fdatasync(log_fd);
    for (int i = 0; i < pending; i++) {
        grow_in_place(group[i].fd, group[i].size, group[i].tag, group[i].old);
        close(group[i].fd);
        free(group[i].tag);
    }
    pending = 0;
}

static void write_one(const char *path)
{
    unsigned char header[10];
    struct stat st;
    int fd = open(path, O_RDWR | O_CLOEXEC);
    if (fd < 0 || fstat(fd, &st) != 0 || pread(fd, header, 10, 0) != 10)
        goto done;
    size_t old = 10 + (((size_t)header[6] << 21) | (header[7] << 14) | (header[8] << 7) | header[9]);
    if (insert) {
        unsigned char *tag = malloc(old);
        if (pread(fd, tag, old, 0) != (ssize_t)old) {
            free(tag);
            goto done;
        }
        if (!logged) {
            grow_in_place(fd, st.st_size, tag, old);
            free(tag);
            goto done;
        }
        write(log_fd, tag, old);
        group[pending++] = (struct pending){fd, st.st_size, old, tag};
        if (pending == GROUP)
            apply_group();
        return;
    } else if (!grow) {
        reserve(old);
        if (pread(fd, buffer, old, 0) == (ssize_t)old)
            pwrite(fd, buffer, old, 0);
        unsigned char v1[128];
        if (pread(fd, v1, 128, st.st_size - 128) == 128)
            pwrite(fd, v1, 128, st.st_size - 128);
    } else {
        size_t rest = (size_t)st.st_size - old, tag = old + 4096;
        reserve(tag + rest);
        memset(buffer, 0, tag);
        memcpy(buffer, header, 10);
        if (pread(fd, buffer + tag, rest, old) != (ssize_t)rest)
            goto done;
        char temp[4200];
        snprintf(temp, sizeof temp, "%s.tmp", path);
        int out = open(temp, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (out >= 0) {
            write(out, buffer, tag + rest);
            if (sync_data)
                fdatasync(out);
            close(out);
            rename(temp, path);
        }
    }
done:
    if (fd >= 0)
        close(fd);
}

int main(int argc, char **argv)
{
    if (argc < 3)
        return 2;
    grow = strncmp(argv[1], "grow", 4) == 0;
    sync_data = strcmp(argv[1], "grow-sync") == 0;
    insert = strncmp(argv[1], "grow-insert", 11) == 0;
    logged = strcmp(argv[1], "grow-insert-logged") == 0;
    grow = grow && !insert;
    if (logged) {
        char log_path[4200];
        snprintf(log_path, sizeof log_path, "%s/.floor-write-log", argv[2]);
        log_fd = open(log_path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (log_fd < 0)
            return 2;
    }
    for (int i = 2; i < argc; i++)
        walk_mp3(argv[i], write_one);
    if (logged) {
        apply_group();
        close(log_fd);
    }
    if (refused)
        fprintf(stderr, "%d files: this file system cannot insert a block\n", refused);
    return refused ? 1 : 0;
}
