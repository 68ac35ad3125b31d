/* floor_write.c MODE DIR: the least a tag writer must do for each .mp3 file below DIR.
 *   inplace: open, read the ID3v2 header and body, write the same-sized tag back
 *            and the last 128 bytes, close (the tag fits its old room).
 *   grow:    open, read the header, read the rest of the file, write a tag 4 KB
 *            larger followed by the audio into a new file, rename it over the old.
 *   grow-sync: the same, with the new file's data flushed (fdatasync) before
 *            the rename, as a writer must to survive a power cut.
 * No other flush, like the peers it is compared with. */
#define _GNU_SOURCE
#include "mp3walk.h"
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

static int grow, sync_data;
static unsigned char *buffer;
static size_t capacity;

static void reserve(size_t n)
{
    if (n > capacity)
        buffer = realloc(buffer, capacity = n);
}

static void write_one(const char *path)
{
    unsigned char header[10];
    struct stat st;
    int fd = open(path, O_RDWR | O_CLOEXEC);
    if (fd < 0 || fstat(fd, &st) != 0 || pread(fd, header, 10, 0) != 10)
        goto done;
    size_t old = 10 + (((size_t)header[6] << 21) | (header[7] << 14) | (header[8] << 7) | header[9]);
    if (!grow) {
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
    for (int i = 2; i < argc; i++)
        walk_mp3(argv[i], write_one);
    return 0;
}
