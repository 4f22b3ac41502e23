SELECT COALESCE(zelta.pkg_zelta__get_no_insert(), 0) NO_INSERT,
       COALESCE(zelta.pkg_zelta__get_no_update(), 0) NO_UPDATE,
       COALESCE(zelta.pkg_zelta__get_no_delete(), 0) NO_DELETE
