SET ROLE zelta_user
