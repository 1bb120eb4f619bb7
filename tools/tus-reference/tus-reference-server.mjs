// Starts the reference resumable-upload server on loopback with a file store in the given folder, at the path
// the video API uses ("/video/tusupload"), and prints the port it listens on as its first line.
import { Server } from '@tus/server'
import { FileStore } from '@tus/file-store'

const directory = process.argv[2]
if (!directory) {
  console.error('usage: node tus-reference-server.mjs <store folder>')
  process.exit(2)
}
const server = new Server({ path: '/video/tusupload', datastore: new FileStore({ directory }) })
const listener = server.listen({ host: '127.0.0.1', port: 0 }, () => {
  console.log(String(listener.address().port))
})
process.stdin.on('end', () => process.exit(0))
process.stdin.resume()
